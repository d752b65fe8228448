// The start page, whose buttons open a device window.
#pragma once

#include "app/FormView.h"

namespace sonavel {

class OrvaCaptionView : public CFormView {
public:
    explicit OrvaCaptionView(std::shared_ptr<COrva48Doc> document);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace sonavel
