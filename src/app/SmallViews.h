// The windows of the 3x6 and 2x4 models, which need nothing beyond their traits.
#pragma once

#include "app/DeviceView.h"

namespace sonavel {

class COrva36View final : public CDeviceView {
public:
    explicit COrva36View(const std::shared_ptr<CDeviceDoc>& document) : CDeviceView(document, ModelKind::Model3x6) {}
};

class COrva24View final : public CDeviceView {
public:
    explicit COrva24View(const std::shared_ptr<CDeviceDoc>& document) : CDeviceView(document, ModelKind::Model2x4) {}
};

}  // namespace sonavel
