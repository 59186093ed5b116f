// A window under a modal one takes no input: the toolkit's edits, pastes and undo
// that reach a field of it anyway (a browser's own undo of the document does) leave it
// as it was, and the field of the window on top still takes them.
#include <gtest/gtest.h>

#include "platform/backend_interface/window_system.h"
#include "platform/generic/toolkit_events.h"
#include "platform/generic/window_record.h"
#include "tests/app/main_dialog_fixture.h"

namespace {

TEST_F(MainDialogTest, AFieldUnderABoxTakesNoEditNoPasteAndNoUndo) {
    Run([&](driver::Shown&) {
        Fill(IDC_SOURCE, "ab");
        driver::Type("c");
        toolkit::Peer* const source = ws::DialogItem(m_dialog.m_hWnd, IDC_SOURCE)->Peer();
        bool seen = false;
        driver::OnNextModal(
            [&] { m_dialog.MessageBox("box", "title", MB_OK); },
            [&](driver::Shown& box) {
                seen = true;
                const toolkit::FieldShows shows = toolkit::FieldEdited(source, u"abcx", 4, true);
                EXPECT_TRUE(shows.text == u"abc");
                toolkit::FieldPasted(source, u"y");
                EXPECT_FALSE(toolkit::FieldCanUndo(source, false));
                toolkit::FieldUndo(source, false);
                EXPECT_EQ(ws::Text(ws::DialogItem(m_dialog.m_hWnd, IDC_SOURCE)), "abc");
                driver::Press(driver::Key::Return);
                (void)box;
            });
        EXPECT_TRUE(seen);
        // Back on top, the field takes its own undo again.
        driver::Focus(*m_window, IDC_SOURCE);
        EXPECT_TRUE(toolkit::FieldCanUndo(source, false));
        toolkit::FieldUndo(source, false);
        EXPECT_EQ(Text(IDC_SOURCE), "ab");
        EXPECT_FALSE(toolkit::FieldEdited(source, u"abx", 3, true).text != u"abx");
    });
}

}  // namespace
