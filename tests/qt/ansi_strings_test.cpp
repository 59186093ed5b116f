// The string table converted when the program is built gives the bytes a
// conversion at run time would: every string, and none for an unknown id.
#include <gtest/gtest.h>

#include <QString>

#include "platform/backend_interface/window_system.h"
#include "platform/qt/peers.h"
#include "res/string_table.h"

namespace {

TEST(AnsiStringsTest, EveryStringHasTheBytesOfARunTimeConversion) {
    ASSERT_FALSE(AllStrings().empty());
    for (const StringResource& entry : AllStrings()) {
        SCOPED_TRACE(entry.id);
        EXPECT_EQ(ws::LoadStringResource(entry.id), ToAnsi(QString::fromUtf8(entry.text)));
    }
}

TEST(AnsiStringsTest, UnknownIdGivesNoBytes) {
    EXPECT_EQ(ws::LoadStringResource(0xFFFF), "");
}

}  // namespace
