// Runs a decoder on the input as one terminated text in a buffer of exactly its
// size, so the sanitizers catch any read past the terminator, and checks that
// decoding never lengthens the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

inline void FuzzDecoder(char* (*decoder)(char*), const std::uint8_t* data, std::size_t size) {
    const std::size_t length = strnlen(reinterpret_cast<const char*>(data), size);
    auto text = std::make_unique<char[]>(length + 1);
    std::memcpy(text.get(), data, length);
    text[length] = '\0';
    if (std::strlen(decoder(text.get())) > length) {
        std::abort();
    }
}
