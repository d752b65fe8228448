/*
 * Builds the model buttons from one table and paints the dark page behind them. A click sends the
 * command of the button's row, so adding or withholding a model means editing that row alone.
 */
#include "app/OrvaCaptionView.h"

#include <QPainter>
#include <QPushButton>

#include "resources/Artwork.h"

namespace sonavel {
namespace {

struct ModelButton {
    int id;
    const char* caption;
    int x;
    CommandId command;
    bool offered;
};

constexpr std::array<ModelButton, 3> kButtons{{
    {1001, "4080", 156, ID_MODEL_4080, true},
    {1086, "3060", 232, ID_MODEL_3060, false},
    {1705, "2040", 311, ID_MODEL_2040, false},
}};

constexpr QPoint kLogo{229, 33};
constexpr QColor kSeparatorColor{0, 180, 225};
constexpr int kSeparatorY = 252;
constexpr int kSeparatorMargin = 10;

}  // namespace

OrvaCaptionView::OrvaCaptionView(std::shared_ptr<COrva48Doc> document)
    : CFormView(std::move(document), kArial10, {387, 238}) {
    for (const ModelButton& model : kButtons) {
        auto& button = Add<QPushButton>(model.id, {model.x, 131, 67, 14}, model.caption);
        // A model that is not offered still gets its button and click handler; it is merely
        // hidden.
        button.setHidden(!model.offered);
        OnClick(button, [this, command = model.command] { SendCommand(command); });
    }
}

void OrvaCaptionView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), kDarkBackground);
    painter.drawImage(GetUnits().X(kLogo.x()), GetUnits().Y(kLogo.y()), Artwork(BitmapId::Logo));
    // Unlike the logo, the line is placed in plain pixels: at a width of 400 it starts at 10 and
    // is 380 long.
    painter.fillRect(kSeparatorMargin, kSeparatorY, width() - 2 * kSeparatorMargin, 1, kSeparatorColor);
}

}  // namespace sonavel
