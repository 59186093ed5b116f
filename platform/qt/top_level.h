// What this backend keeps beside each window of its own, a stock QDialog or
// QMessageBox: it watches the window's events through an event filter and brings them
// to the dialog manager, places the window again while the window manager frames it,
// and holds what a paint of the window lends. A subclass of the dialog would carry a
// copy of QDialog's table of virtual functions, which the dynamic linker fills in
// symbol by symbol at every start.
#pragma once

#include <QBasicTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;

class TopLevel final : public QObject {
  public:
    // A child of the window, so that it goes with it.
    explicit TopLevel(QDialog& window);
    ~TopLevel() override;
    TopLevel(const TopLevel&) = delete;
    TopLevel& operator=(const TopLevel&) = delete;

    // The record of a window of the program's, or nullptr.
    static TopLevel* Of(const QWidget* window);

    QDialog& Window() const { return m_window; }
    void RunModal();

    // What Ctrl+C copies while nothing is selected.
    void SetCopyText(const QString& text) { m_copyText = text; }

    // Painting: a paint event of the window, or a painter lent from outside.
    QPainter* PaintTarget() const { return m_lentPainter; }
    bool InPaintEvent() const { return m_inPaintEvent; }
    std::optional<QSize> MinimisedClient() const { return m_minimisedClient; }
    // Sends WM_PAINT as if the window were minimised to a client area of this size,
    // painting onto painter (see platform/qt/widget_access.h).
    void PaintMinimised(QSize client, QPainter& painter);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;  // the placement's poll

  private:
    static constexpr int kPlacingMilliseconds = 1500;
    static constexpr int kPlacingPollMilliseconds = 50;

    bool WindowEvent(QEvent& event);
    void PlaceAgainWhileFraming();

    QDialog& m_window;
    QString m_copyText;
    QElapsedTimer m_placing;  // since the window was first placed
    QBasicTimer m_placingTimer;
    QMargins m_placedWithFrame;
    QPainter* m_lentPainter = nullptr;
    bool m_inPaintEvent = false;
    std::optional<QSize> m_minimisedClient;
};
