/*
 * Fuzzes HexDecode through FuzzDecoder, which aborts when decoding lengthens the text.
 */
#include "codec/hex_percent.h"
#include "decoder_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzDecoder(HexDecode, data, size);
    return 0;
}
