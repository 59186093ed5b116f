// A click on Convert or 实体转化 in the real dialog, offscreen, until the
// fields hold the result: event delivery, the message map, the form read with
// its validation, the command, and the form written back into the widgets.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QTest>

#include <cstdlib>
#include <string>

#include "repeated_text.h"

#include "app/converter_app.h"
#include "app/converter_dialog.h"
#include "gui_test_support.h"
#include "platform/framework/win_main.h"
#include "platform/qt/widget_access.h"
#include "res/resource_ids.h"

namespace {

// Not owned: main points it at its local dialog before the benchmarks run.
CConverterDlg* dialog = nullptr;

// Must run while the dialog is open, since it looks up the button's widget. The click replaces
// field contents, so the inputs are restored before each one, with the timer paused.
void ClickRepeatedly(benchmark::State& state, int button, const std::string& source,
                     const std::string& encoded, BOOL percent) {
    auto* widget = qobject_cast<QAbstractButton*>(DialogItemWidget(*dialog, button));
    for (auto _ : state) {
        state.PauseTiming();
        dialog->m_strSource = source.c_str();
        dialog->m_strEncoded = encoded.c_str();
        dialog->m_bPercentPrefix = percent;
        // Pushes the members into the widgets; the click reads the form from there and would
        // otherwise see the previous result.
        dialog->UpdateData(FALSE);
        state.ResumeTiming();
        QTest::mouseClick(widget, Qt::LeftButton);
    }
}

void BM_ConvertPercentEncode(benchmark::State& state) {
    ClickRepeatedly(state, IDC_CONVERT, std::string(30, '\xD6'), "", TRUE);
}
BENCHMARK(BM_ConvertPercentEncode)->Unit(benchmark::kMicrosecond);

void BM_ConvertHexDecode(benchmark::State& state) {
    // 63 units of four digits give 252 characters, within the 254 that the dialog's validation
    // accepts.
    ClickRepeatedly(state, IDC_CONVERT, "", Repeat("D6D0", 254), FALSE);
}
BENCHMARK(BM_ConvertHexDecode)->Unit(benchmark::kMicrosecond);

void BM_EntityEncode(benchmark::State& state) {
    ClickRepeatedly(state, IDC_ENTITY_CONVERT, Repeat("\xD6\xD0", 30), "", FALSE);
}
BENCHMARK(BM_EntityEncode)->Unit(benchmark::kMicrosecond);

void BM_EntityDecode(benchmark::State& state) {
    ClickRepeatedly(state, IDC_ENTITY_CONVERT, "", Repeat("&#20013;", 254), FALSE);
}
BENCHMARK(BM_EntityDecode)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a platform already set in the environment. This has to precede AfxWinInit,
    // because Qt reads the variable when its application object is created.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Removes the benchmark library's own flags from argv before the framework receives it.
    benchmark::Initialize(&argc, argv);
    AfxWinInit(argc, argv);
    {
        CConverterDlg converter;
        dialog = &converter;
        theApp.m_pMainWnd = &converter;
        // The benchmarks run inside the modal call, when the dialog's widgets exist to be clicked.
        RunModal(converter, [](QWidget&) { benchmark::RunSpecifiedBenchmarks(); });
        // Cleared while converter is still alive, so the application does not keep a pointer to a
        // destroyed dialog; the block ends its life before AfxWinTerm.
        theApp.m_pMainWnd = nullptr;
    }
    benchmark::Shutdown();
    AfxWinTerm();
    return 0;
}
