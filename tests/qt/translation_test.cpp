// The toolkit's own texts appear in Simplified Chinese, as the window
// system's would on a Chinese system.
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ToolkitTextsTest, EditFieldContextMenuIsInChinese) {
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    EXPECT_TRUE(texts.join(u'|').contains(QStringLiteral("粘贴")))
        << texts.join(u'|').toStdString();
}

}  // namespace
