#include "platform/rules/field_bytes.h"

#include <algorithm>

#include "codepage/code_page.h"
#include "platform/rules/utf16_characters.h"

namespace {

// The marks as the page's face is cut to the program's texts: "␊␍".
constexpr std::u16string_view kMarks = u"␊␍";
static_assert(kMarks[0] == FieldBytes::kLineFeedMark &&
              kMarks[1] == FieldBytes::kCarriageReturnMark);

}  // namespace

FieldBytes::FieldBytes(std::string_view bytes, LineBreaks lineBreaks)
    : m_shown(codepage::AnsiToWindowText(bytes)) {
    // Each sequence decodes to exactly one unit.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string_view sequence = bytes.substr(at, codepage::SequenceLength(bytes, at));
        if (lineBreaks == LineBreaks::AsMarks && (sequence == "\n" || sequence == "\r")) {
            m_shown[m_unitBytes.size()] = sequence == "\n" ? kLineFeedMark : kCarriageReturnMark;
        }
        m_unitBytes.emplace_back(sequence);
        at += sequence.size();
    }
}

std::string FieldBytes::Bytes() const {
    std::string bytes;
    for (const std::string& unit : m_unitBytes) {
        bytes += unit;
    }
    return bytes;
}

FieldBytes::Unchanged FieldBytes::UnchangedBy(std::u16string_view before, std::u16string_view after,
                                              std::optional<std::size_t> insertedEnd) {
    const std::size_t shorter = std::min(before.size(), after.size());
    Unchanged unchanged;
    const auto growStart = [&](std::size_t most) {
        while (unchanged.atStart < most && before[unchanged.atStart] == after[unchanged.atStart]) {
            ++unchanged.atStart;
        }
    };
    const auto growEnd = [&](std::size_t most) {
        while (unchanged.atEnd < most && before[before.size() - 1 - unchanged.atEnd] ==
                                             after[after.size() - 1 - unchanged.atEnd]) {
            ++unchanged.atEnd;
        }
    };
    if (insertedEnd.has_value()) {
        // Nothing after the inserted part's end is inserted.
        growEnd(std::min(before.size(), after.size() - std::min(*insertedEnd, after.size())));
        growStart(shorter - unchanged.atEnd);
    } else {
        growStart(shorter);
        growEnd(shorter - unchanged.atStart);
    }
    // Half a surrogate pair is not a character of its own.
    if (unchanged.atStart > 0 && IsHighSurrogate(before[unchanged.atStart - 1])) {
        --unchanged.atStart;
    }
    if (unchanged.atEnd > 0 && IsLowSurrogate(before[before.size() - unchanged.atEnd])) {
        --unchanged.atEnd;
    }
    return unchanged;
}

FieldBytes FieldBytes::Edited(std::u16string_view shown,
                              std::optional<std::size_t> insertedEnd) const {
    const Unchanged unchanged = UnchangedBy(m_shown, shown, insertedEnd);
    const auto offset = [](std::size_t count) { return static_cast<std::ptrdiff_t>(count); };
    FieldBytes after;
    after.m_shown = shown;
    after.m_unitBytes.assign(m_unitBytes.begin(), m_unitBytes.begin() + offset(unchanged.atStart));
    const std::u16string_view inserted =
        shown.substr(unchanged.atStart, shown.size() - unchanged.atEnd - unchanged.atStart);
    for (std::size_t at = 0; at < inserted.size();) {
        const std::size_t length = CharacterLength(inserted, at);
        after.m_unitBytes.push_back(codepage::Utf16ToAnsi(inserted.substr(at, length)));
        after.m_unitBytes.resize(after.m_unitBytes.size() + length - 1);
        at += length;
    }
    after.m_unitBytes.insert(after.m_unitBytes.end(), m_unitBytes.end() - offset(unchanged.atEnd),
                             m_unitBytes.end());
    return after;
}
