// Where the dialog manager of the toolkits without one puts a dialog whose template is
// not at (0, 0): at the template's place from its owner's client area, as Windows puts
// it. The program's own templates are all centred, so this one is made here.
#include <gtest/gtest.h>

#include <memory>

#include "platform/generic/dialog_window.h"
#include "platform/generic/toolkit.h"
#include "platform/rules/dialog_units.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"

namespace {

TEST(TemplatePlacementTest, ATemplateOffTheOriginGoesThereFromItsOwnersClientArea) {
    const std::unique_ptr<DialogWindow> owner =
        DialogWindow::FromTemplate(*FindDialogTemplate(IDD_CONVERTER_DIALOG), nullptr, true);
    toolkit::MoveFrame(owner->Peer(), 40, 30);
    DialogTemplate offOrigin = *FindDialogTemplate(IDD_ABOUTBOX);
    offOrigin.x = 20;
    offOrigin.y = 10;
    const std::unique_ptr<DialogWindow> dialog =
        DialogWindow::FromTemplate(offOrigin, owner.get(), false);
    dialog->Place();

    const toolkit::FaceMetrics metrics = toolkit::MeasureFace(TemplateFace(offOrigin));
    const DialogUnits units(metrics.lettersAdvance, metrics.height);
    const toolkit::Point client = toolkit::ClientOrigin(owner->Peer());
    const ws::Rect frame = toolkit::Frame(dialog->Peer());
    const ws::Rect ownerFrame = toolkit::Frame(owner->Peer());
    EXPECT_EQ(frame.left, client.x + units.ToPixelsX(20));
    EXPECT_EQ(frame.top, client.y + units.ToPixelsY(10));
    // From the client area, not the frame: below the owner's title bar, if it has one.
    EXPECT_GE(frame.top - ownerFrame.top, units.ToPixelsY(10));
}

}  // namespace
