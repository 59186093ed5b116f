/*
 * Fuzzes EntityDecode for reads past the terminator and lengthened output.
 */
#include "codec/entity.h"
#include "decoder_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzDecoder(EntityDecode, data, size);
    return 0;
}
