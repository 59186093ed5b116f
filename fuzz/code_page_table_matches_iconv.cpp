// The tables the page converts with must answer as the Linux build's converter does,
// which converts as Windows does and which the tables were written from. The input
// goes through both ways: its bytes decoded as GBK, a sequence at a time as the service
// cuts them, and encoded as GBK both taken as UTF-16 units, which reach every unit, and
// as the text its bytes decoded to, which reaches the characters GBK has far more often
// than random units do. The first difference stops the run with both answers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "codepage/code_page.h"
#include "codepage/code_page_backend.h"
#include "codepage/table/code_page.h"

namespace {

void PrintBytes(const char* label, std::string_view bytes) {
    std::fprintf(stderr, "%s:", label);
    for (const char byte : bytes) {
        std::fprintf(stderr, " %02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
    }
    std::fprintf(stderr, "\n");
}

void PrintUnits(const char* label, std::u16string_view units) {
    std::fprintf(stderr, "%s:", label);
    for (const char16_t unit : units) {
        std::fprintf(stderr, " U+%04X", static_cast<unsigned>(unit));
    }
    std::fprintf(stderr, "\n");
}

void PrintCharacter(const char* label, const codepage::backend::Character& character) {
    if (character.unit) {
        std::fprintf(stderr, "%s: U+%04X, gbk %d\n", label, static_cast<unsigned>(*character.unit),
                     character.gbk);
    } else {
        std::fprintf(stderr, "%s: no character, gbk %d\n", label, character.gbk);
    }
}

// Returns the text the bytes decode to, once both agree on every sequence of it.
std::u16string CompareDecoding(std::string_view bytes) {
    std::u16string decoded;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string_view sequence = bytes.substr(at, codepage::SequenceLength(bytes, at));
        const codepage::backend::Character system = codepage::backend::Decode(sequence);
        const codepage::backend::Character tables = codepage::table::Decode(sequence);
        if (system.unit != tables.unit || system.gbk != tables.gbk) {
            PrintBytes("decoding", sequence);
            PrintCharacter("iconv backend", system);
            PrintCharacter("tables       ", tables);
            std::abort();
        }
        decoded += system.unit.value_or(u'?');
        at += sequence.size();
    }
    return decoded;
}

void CompareEncoding(std::u16string_view units) {
    const std::string system = codepage::backend::Encode(units);
    const std::string tables = codepage::table::Encode(units);
    if (system == tables) {
        return;
    }
    // The whole text's answers alone leave the reader to find the unit that differs.
    for (std::size_t at = 0; at < units.size(); ++at) {
        const std::u16string_view unit = units.substr(at, 1);
        if (codepage::backend::Encode(unit) != codepage::table::Encode(unit)) {
            PrintUnits("first unit that differs", unit);
            break;
        }
    }
    PrintUnits("encoding", units);
    PrintBytes("iconv backend", system);
    PrintBytes("tables       ", tables);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (codepage::backend::DefaultCharacter() != codepage::table::DefaultCharacter()) {
        PrintUnits("default character, iconv backend",
                   std::u16string(1, codepage::backend::DefaultCharacter()));
        PrintUnits("default character, tables       ",
                   std::u16string(1, codepage::table::DefaultCharacter()));
        std::abort();
    }

    const std::u16string decoded = CompareDecoding(bytes);
    CompareEncoding(decoded);

    // Little-endian pairs, a trailing odd byte left out.
    std::u16string units;
    for (std::size_t at = 0; at + 1 < size; at += 2) {
        units += static_cast<char16_t>(data[at] | data[at + 1] << 8);
    }
    CompareEncoding(units);
    return 0;
}
