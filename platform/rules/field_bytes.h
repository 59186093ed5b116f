// What a window holds beneath the characters it shows: the bytes of every shown
// character. Every window, an edit field or a caption, shows byte text as
// codepage::AnsiToWindowText decodes it, and bytes that are not valid GBK decode
// lossily ("81FF" shows as the default character, which encodes as "?"), so that the
// bytes the program set survive only when an edit changes the bytes of the
// characters it inserts or removes, and no others.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FieldBytes {
  public:
    // How a field shows a line break (CR, LF) it holds: as itself, or, in a field that
    // cannot hold one, as a visible mark (kLineFeedMark, kCarriageReturnMark) that keeps
    // its byte. GBK has no character of the marks, so no byte decodes to one and none
    // typed is taken: every mark a field shows stands for its line break.
    enum class LineBreaks { AsThemselves, AsMarks };
    static constexpr char16_t kLineFeedMark = u'\u240A';
    static constexpr char16_t kCarriageReturnMark = u'\u240D';

    FieldBytes() = default;
    // What the program set, cut into GBK's sequences, one shown unit each.
    explicit FieldBytes(std::string_view bytes, LineBreaks lineBreaks = LineBreaks::AsThemselves);

    const std::u16string& Shown() const { return m_shown; }
    std::string Bytes() const;

    // The field shows `shown` after an edit, which lies between what is unchanged at
    // the start and at the end (UnchangedBy): those characters keep their bytes, and
    // the ones the edit inserted take theirs from the code page.
    FieldBytes Edited(std::u16string_view shown,
                      std::optional<std::size_t> insertedEnd = std::nullopt) const;

    // How many units of `before` an edit to `after` left alone at the start and at the
    // end, never half a surrogate pair. Where the inserted part ends in `after` is
    // known after typing or a paste (the cursor), and then decides between alike
    // neighbours: "a" typed before "a" went in first, not last. Without it the
    // inserted part is taken to start as late as it can.
    struct Unchanged {
        std::size_t atStart = 0;
        std::size_t atEnd = 0;
    };
    static Unchanged UnchangedBy(std::u16string_view before, std::u16string_view after,
                                 std::optional<std::size_t> insertedEnd = std::nullopt);

  private:
    std::u16string m_shown;
    // The bytes behind m_shown[i]; the second unit of a surrogate pair has none.
    std::vector<std::string> m_unitBytes;
};
