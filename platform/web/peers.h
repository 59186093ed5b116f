// The page's side of the dialog manager's peers: a peer is the library's number for
// an element (dom.h), and the conversions between the two.
#pragma once

#include <cstdint>

#include "platform/generic/toolkit.h"

inline int HandleOf(const toolkit::Peer* peer) {
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(peer));
}

inline toolkit::Peer* PeerOf(int handle) {
    return reinterpret_cast<toolkit::Peer*>(static_cast<std::uintptr_t>(handle));
}
