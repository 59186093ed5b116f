// A caption's marked key, for the backends that draw captions themselves.
#include "platform/rules/mnemonics.h"

#include <gtest/gtest.h>

namespace {

TEST(MnemonicsTest, TheFirstMarkedKeyIsUnderlinedAndADoubleMarkIsItself) {
    struct Case {
        std::u16string_view caption;
        std::u16string_view text;
        // An index into the text after the marks are taken out, not into the caption: in "&&1 &a
        // &b" the a is unit 5 of the caption but 3 of "&1 a b". The later &b loses its mark
        // without becoming the key, and npos means no key.
        std::size_t key;
    };
    const Case cases[] = {
        {u"移动(&M)", u"移动(M)", 3},
        {u"&&1 &a &b", u"&1 a b", 3},
        {u"无", u"无", std::u16string::npos},
        {u"末尾&", u"末尾&", std::u16string::npos},
    };
    for (const Case& c : cases) {
        const MnemonicCaption split = SplitMnemonic(c.caption);
        EXPECT_EQ(split.text, c.text);
        EXPECT_EQ(split.key, c.key);
        EXPECT_EQ(WithoutMnemonic(c.caption), c.text);
    }
}

}  // namespace
