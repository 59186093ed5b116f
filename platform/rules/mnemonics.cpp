#include "platform/rules/mnemonics.h"

std::u16string WithoutMnemonic(std::u16string_view caption) {
    std::u16string plain;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        if (caption[at] == u'&' && at + 1 < caption.size()) {
            ++at;
        }
        plain += caption[at];
    }
    return plain;
}

MnemonicCaption SplitMnemonic(std::u16string_view caption) {
    MnemonicCaption split{std::u16string(), std::u16string::npos};
    for (std::size_t at = 0; at < caption.size(); ++at) {
        if (caption[at] == u'&' && at + 1 < caption.size()) {
            ++at;
            if (caption[at] != u'&' && split.key == std::u16string::npos) {
                split.key = split.text.size();
            }
        }
        split.text += caption[at];
    }
    return split;
}
