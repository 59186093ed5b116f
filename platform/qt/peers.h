// The toolkit's side of the dialog manager's peers: a peer is a widget here, and the
// conversions between the two; the texts the widgets take.
#pragma once

#include <QString>
#include <QWidget>

#include <string>
#include <string_view>

#include "platform/generic/toolkit.h"

inline QWidget* WidgetOf(toolkit::Peer* peer) {
    return reinterpret_cast<QWidget*>(peer);
}

inline toolkit::Peer* PeerOf(QWidget* widget) {
    return reinterpret_cast<toolkit::Peer*>(widget);
}

// The toolkit's text as the units the framework's rules and the code page take.
std::u16string_view Utf16Of(QStringView text);
inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

// Byte text and the toolkit's text, shown as every window shows it
// (codepage::AnsiToWindowText).
QString QStringFromAnsi(std::string_view bytes);
std::string ToAnsi(const QString& text);
// Resource texts are UTF-8.
QString FromResource(const char* utf8);
