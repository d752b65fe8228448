// Control ids, and the delivery of messages from a control to the window that it sits in.
#pragma once

#include <QWidget>

#include "base/Messages.h"

namespace sonavel {

/// Makes a QObject class a receiver. Its subclasses implement Receive.
template <class Object>
class Receiving : public Object, public MessageReceiver {
public:
    using Object::Object;

    void Post(const Message& message) final {
        QMetaObject::invokeMethod(
            this, [this, message] { Receive(message); }, Qt::QueuedConnection);
    }
};

/// A control's id is its object name, so that UI automation finds it too.
void SetControlId(QWidget& control, int id);
int ControlId(const QWidget& control);

/// None if the parent is no receiver, or no longer one because it is being destroyed. Messages then go nowhere.
MessageReceiver* ParentReceiver(const QWidget& control);
void SendToParent(const QWidget& control, const Message& message);
void PostToParent(const QWidget& control, const Message& message);

}  // namespace sonavel
