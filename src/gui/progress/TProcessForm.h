#pragma once

#include "progress/PaintPump.h"
#include "app/IProgress.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TProcessForm;
}

// The small window that tells what a long operation (a load, a save, a check, an import) is doing:
// a line of text and a bar. It has no frame, stays above the other windows and sits in the middle
// of its owner. The operations run on the GUI thread, so every update lets the program paint.
class TProcessForm : public QWidget, public IProgress
{
    Q_OBJECT
public:
    explicit TProcessForm(QWidget *owner);
    ~TProcessForm() override;

    void setText(const QString &text) override;
    void setMaximum(int maximum) override;
    void setPosition(int position) override;

    // Shows the window centred on its owner with the text and the bar at 0 of maximum.
    void start(const QString &text, int maximum);
    void finish();

    Ui::TProcessForm *ui() const { return m_ui.get(); }

private:
    void centreOnOwner();
    int percentage() const;

    std::unique_ptr<Ui::TProcessForm> m_ui;
    PaintPump m_pump;
    int m_paintedPercentage = -1;
};
