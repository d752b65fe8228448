/*
 * Keeps a control's id in its object name and passes messages to the parent widget, at once
 * through Receive or later through Post.
 */
#include "platform/Messaging.h"

namespace sonavel {

void SetControlId(QWidget& control, int id) {
    control.setObjectName(QString::number(id));
}

int ControlId(const QWidget& control) {
    // A name that is no number gives 0.
    return control.objectName().toInt();
}

MessageReceiver* ParentReceiver(const QWidget& control) {
    return dynamic_cast<MessageReceiver*>(control.parent());
}

void SendToParent(const QWidget& control, const Message& message) {
    if (MessageReceiver* parent = ParentReceiver(control)) parent->Receive(message);
}

void PostToParent(const QWidget& control, const Message& message) {
    if (MessageReceiver* parent = ParentReceiver(control)) parent->Post(message);
}

}  // namespace sonavel
