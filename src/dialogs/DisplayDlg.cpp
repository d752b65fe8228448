#include "dialogs/DisplayDlg.h"

#include <QEventLoop>

namespace sonavel {
namespace {

constexpr int kText = 1187;
constexpr int kTextHeight = 20;
constexpr QColor kDarkBlue{0, 0, 128};
constexpr std::chrono::milliseconds kBlinkPeriod{200};

}  // namespace

CDisplayDlg::CDisplayDlg(QWidget* parent, const bool& transferRunning)
    : ToolDialog(parent, {"Connecting", kArial10, {187, 41}, Colors::System, Keys::Direct}),
      m_transferRunning(transferRunning),
      m_text(&Add<CFontStatic>(kText, {0, 0, 185, 41})) {
    m_text->setContentsMargins(0, (m_text->height() - kTextHeight) / 2, 0, 0);
}

int CDisplayDlg::exec() {
    m_blue = true;
    m_text->SetTextEx("transmitting Data", kTextHeight, kDarkBlue, CFontStatic::Bold | CFontStatic::Centre);
    m_timer.Start(kBlinkPeriod);
    // A loop of its own, because QDialog's refuses to run if the next transfer starts before the last has returned.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::exit);
    setModal(true);
    show();
    return loop.exec(QEventLoop::DialogExec);
}

void CDisplayDlg::OnTimer() {
    if (!m_transferRunning) {
        m_timer.Stop();
        accept();
        return;
    }
    m_blue = !m_blue;
    m_text->SetTextColor(m_blue ? kDarkBlue : Qt::red);
}

}  // namespace sonavel
