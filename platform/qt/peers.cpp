#include "platform/qt/peers.h"

#include "codepage/code_page.h"

std::u16string_view Utf16Of(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString QStringFromAnsi(std::string_view bytes) {
    return QString::fromStdU16String(codepage::AnsiToWindowText(bytes));
}

std::string ToAnsi(const QString& text) {
    return codepage::Utf16ToAnsi(Utf16Of(text));
}

QString FromResource(const char* utf8) {
    return utf8 == nullptr ? QString() : QString::fromUtf8(utf8);
}
