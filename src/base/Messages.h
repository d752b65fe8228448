// The messages by which the link and the controls report to a window, and the interface that takes them.
// Everything happens in the one GUI thread.
#pragma once

namespace sonavel {

enum MessageId {
    WM_COMMAND = 0x111,             ///< A value was committed or a command given. wParam: control or command id.
    WM_TIMER = 0x113,               ///< The send pump ticks.
    WM_HSCROLL = 0x114,             ///< A knob is turning. wParam: scroll code and track position; lParam: its id.
    WM_SKIN_UNCHECK = 0x410,        ///< Another skin radio button of the group was checked.
    WM_GRAPH_EDITED = 0x464,        ///< wParam: the filter's position in its equalizer; lParam: graph mode.
    WM_LINK_LIVE_DONE = 0x46E,      ///< The live program has arrived.
    WM_LINK_BANK_DONE = 0x46F,      ///< A stored program has arrived. wParam: its number.
    WM_LINK_SETTINGS_DONE = 0x470,  ///< The last of the unit-wide settings has arrived.
    WM_LINK_DEVICE_INFO = 0x471,    ///< The unit has identified itself.
    WM_LINK_SUB89 = 0x472,          ///< A system reply with sub-code 89 has arrived.
    WM_LINK_LEVELS = 0x473,         ///< New meter levels have arrived. Posted.
    WM_LINK_SEARCH_DONE = 0x474,    ///< The unit with the highest ID has answered the search.
    WM_LINK_ID_CHECK = 0x475,       ///< wParam: 1 if the unit is of the link's model, else 0.
    WM_RELEASE_PORT = 0x482,        ///< Another window wants the shared serial port.
    WM_KNOB_MOVING = 0x28B9,        ///< These four are posted. wParam: control id; lParam: position.
    WM_KNOB_MOVED = 0x28BA,
    WM_FADER_MOVING = 0x28D1,
    WM_FADER_MOVED = 0x28D2,
    WM_SERIAL_EVENT = 0xC000,  ///< Posted. wParam: event bits in the low word, an error code in the high word.
};

struct Message {
    MessageId id{};
    int wParam = 0;
    int lParam = 0;

    friend bool operator==(const Message&, const Message&) = default;
};

class MessageReceiver {
public:
    /// Handles the message before returning. The handler may run a modal loop, so the sender can be re-entered.
    virtual void Receive(const Message& message) = 0;
    /// Handles the message from the event loop, unless the receiver is gone by then.
    virtual void Post(const Message& message) = 0;

protected:
    ~MessageReceiver() = default;
};

}  // namespace sonavel
