// Units that pause, lose a reply, or answer with something other than what was asked for.

#include <QFile>
#include <numeric>

#include "link/DeviceIdTable.h"
#include "support/Workbench.h"

namespace sonavel::test {
namespace {

// Frames count from 0, so the last answer of a transfer is its count minus 1. A bank read is 30
// programs of 12 frames, as in a recall (30 * 12 = 360), and a restore is 30 of 13, as in a store
// (30 * 13 = 390).
constexpr int kConnectFrames = 48;
constexpr int kBankReadFrames = 360;
constexpr int kRestoreFrames = 390;

// Slot 0 of the unit's programs is the live one and slots 1 to 30 are the stored ones, a numbering
// that the helpers and tests below rely on.
class SlowUnit : public Workbench {
protected:
    /// Moves every program on by one slot, so that nothing left over from the last round can pass for an answer.
    void Retune() { std::ranges::rotate(unit.programs, unit.programs.begin() + 1); }

    /// Expects the file to hold the unit's 30 programs.
    void ExpectBackup(const QString& path) {
        COrva48Doc file;
        ASSERT_TRUE(LoadFile(file, view->GetTraits().bankFile, path));
        CAudio_Data stored;
        stored.SetModel(view->GetTraits().kind);
        // The bank in the file counts from 0 and the unit's stored programs from 1, so program 30
        // is compared with record 29.
        for (int number = 1; number <= 30; ++number) {
            stored.LoadFromBankRecord(file.GetBank()[number - 1]);
            EXPECT_EQ(stored.GetName(), unit.programs[number].name);
            EXPECT_THAT(Differences(stored, unit.programs[number]), IsEmpty()) << number;
        }
    }

    /// Goes on until the link is idle, as the last answers may come after the box has closed.
    void Backup() {
        // Without the removal, a backup that saves nothing would be checked against the file of an
        // earlier round.
        QFile::remove(BankPath());
        PcAction(kReadBank, BankPath());
        Tick(10);
        Writes();
    }

    QString BankPath() const { return folder.filePath("bank.dat31"); }
    const char* GiveUpMessage() const { return road.tcp ? "Unable to Open NetWork" : "Unable to Open COM-Port"; }

    // Hands `spoil` the request that the unit took last, which is the one being answered when the
    // hook runs. It may rewrite the reply in place or leave it alone. The hook stays until another
    // replaces it, so a resent request is spoilt like the first.
    void Spoil(const std::function<void(const Request& request, Block& reply)>& spoil) {
        Line().corrupt = [this, spoil](Block& reply) { spoil(unit.received.back(), reply); };
    }
};

// Carries no data, and its zero address does not tell which request it belongs to.
Block Acknowledge() {
    return Wrap({0x51, 1, 0, 0, 0, 0, {}});
}

// Sends the request's own address back under the kind of a data block, but with the request's data
// in place of the block's, so that the address fits and the length does not.
Block CutShort(Request request) {
    request.kind = 0x53;
    return Wrap(request);
}

class OnePause : public SlowUnit, public testing::WithParamInterface<std::tuple<Road, Repeat>> {
protected:
    OnePause() { Start(std::get<Road>(GetParam())); }

    /// Runs `action` with the pause at each of these frames in turn, and then `check`.
    void PauseAt(const std::vector<int>& frames, const std::function<void()>& action,
                 const std::function<void()>& check = {}) {
        for (const int frame : frames) {
            SCOPED_TRACE("pause at frame " + std::to_string(frame));
            // The line's counter runs on from round to round, so a round is judged by its growth:
            // one request for most pauses, two for LosingNextRequest, say from 4 to 6. Without
            // this check, a frame number past the end of the transfer would go unnoticed.
            const int unanswered = Line().unanswered;
            Line().PauseAfter(frame, std::get<Repeat>(GetParam()));
            action();
            ExpectAgreement();
            const int faults = std::get<Repeat>(GetParam()) == Repeat::LosingNextRequest ? 2 : 1;
            EXPECT_EQ(Line().unanswered, unanswered + faults) << "the pause never came";
            if (check) check();
            // Stops at the first frame that fails, as later rounds would start from a state that
            // is already wrong.
            if (HasFailure()) return;
            // Late answers are let in here, so that none of them reaches into the next round.
            Line().CatchUp();
            Tick(2);
            Writes();
        }
    }

    // Every(12) gives 0 to 11, one round for each frame of a recall.
    static std::vector<int> Every(int count) {
        std::vector<int> frames(count);
        std::iota(frames.begin(), frames.end(), 0);
        return frames;
    }
};

std::string PauseName(const testing::TestParamInfo<OnePause::ParamType>& info) {
    // Indexed by the numeric value of Repeat, so the order here must follow that of the enum.
    // GoogleTest also needs the resulting names to be unique.
    constexpr std::array kRepeats{"BeforeNextRequest", "AfterNextRequest", "WithNextAnswer", "StayingBehind",
                                  "LosingNextRequest"};
    return std::string(std::get<Road>(info.param).name) + kRepeats[static_cast<int>(std::get<Repeat>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(, OnePause,
                         testing::Combine(testing::Values(kTcp4x8, kSerial3x6),
                                          testing::Values(Repeat::BeforeNextRequest, Repeat::AfterNextRequest,
                                                          Repeat::WithNextAnswer, Repeat::StayingBehind,
                                                          Repeat::LosingNextRequest)),
                         PauseName);

TEST_P(OnePause, InAConnect) {
    const auto reconnect = [&] {
        // The window is connected already, by the constructor or by the round before, so this
        // click disconnects it.
        Click(*view, road.connect);
        Retune();
        Connect();
    };
    PauseAt(Every(kConnectFrames), reconnect, [&] {
        for (int number = 0; number <= 30; ++number) {
            EXPECT_EQ(view->GetProgramNames()[number], unit.programs[number].name);
        }
    });
}

TEST_P(OnePause, InARecall) {
    // Moves on with the rounds, from 1 to 12, so that the program recalled before cannot pass for
    // the new one.
    int slot = 0;
    PauseAt(
        Every(12), [&] { view->RecallProgram(++slot); }, [&] { EXPECT_TRUE(unit.programs[0] == unit.programs[slot]); });
}

TEST_P(OnePause, InAStore) {
    int slot = 0;
    PauseAt(
        Every(13), [&] { view->StoreProgram(++slot); },
        [&] {
            EXPECT_EQ(unit.programs[slot].name, "MainHall");
            EXPECT_THAT(Differences(Program(), unit.programs[slot]), IsEmpty());
        });
}

TEST_P(OnePause, InAFileGoingLive) {
    const QString path = folder.filePath(QString("gig") + view->GetTraits().programFile.extension);
    PcAction(kSaveProgram, path);
    // Going live takes 17 frames: a block of 15 bytes, 2 mutes, 8 outputs, 4 inputs and 2 mutes
    // again.
    PauseAt(Every(17), [&] {
        Retune();
        PcAction(kOpenProgram, path);
    });
}

TEST_P(OnePause, InAnEditAndWithAMutePressedMeanwhile) {
    QWidget& editor = Editor(road.outCurve + 2, "Out3");
    // Makes the rounds enter 500, 100, 500 and so on, so that each one brings a value other than
    // the last.
    bool down = false;
    // A polarity, a sweep of four frames, and then a level request.
    PauseAt(Every(6), [&] {
        Click(*view, road.outPolarity);
        Enter(editor, 1100, std::exchange(down, !down) ? "100" : "500");
        Tick(10);
        Click(*view, road.inMute);
    });
}

TEST_P(OnePause, InABackup) {
    // Pauses at the first frame, at the last frame of program 1 (11), inside program 12 (11 * 12 +
    // 10 = 142), and at the last two frames of the bank.
    PauseAt(
        {0, 11, 11 * 12 + 10, kBankReadFrames - 2, kBankReadFrames - 1},
        [&] {
            // Adds 1 to a byte of each stored program, so that every round has a new bank to read.
            // The comparison yields 0 for the live program, which therefore stays as the window
            // shows it.
            for (UnitProgram& program : unit.programs) program.outputs[1][52] += &program != unit.programs.data();
            Backup();
        },
        [&] {
            // One file dialog per round. The exchange also empties the list for the next one.
            EXPECT_EQ(std::exchange(prompts.patterns, {}).size(), 1);
            ExpectBackup(BankPath());
        });
}

TEST_P(OnePause, InARestore) {
    Backup();
    const auto tuned = unit.programs;
    // The same places as in a backup, but with 13 frames to a program: 12 ends program 1, and 11 *
    // 13 + 3 = 146 lies inside program 12.
    PauseAt(
        {0, 12, 11 * 13 + 3, kRestoreFrames - 2, kRestoreFrames - 1},
        [&] {
            // Wipes the stored programs but not slot 0. The comparison with `tuned` covers slot 0
            // too, so it also shows that a restore leaves the live program alone.
            std::fill(unit.programs.begin() + 1, unit.programs.end(), SimulatedUnit().programs[0]);
            PcAction(kSendBank, BankPath());
        },
        [&] { EXPECT_TRUE(unit.programs == tuned); });
}

class BadRead : public SlowUnit, public testing::WithParamInterface<Road> {};
INSTANTIATE_TEST_SUITE_P(, BadRead, testing::Values(kTcp4x8, kSerial3x6), RoadName);

TEST_P(BadRead, AMissingBlockIsReportedAndNeitherShownNorSaved) {
    Start(GetParam());
    // Group 1 is the inputs and group 2 the outputs. A block cut short brings a box of its own
    // about the length, ahead of the one that ends the transfer; an acknowledgement brings just
    // the latter.
    const struct {
        int group, channel;
        const char* lengthBox;  ///< Without one, the request is merely acknowledged.
    } cases[] = {{1, 0, nullptr},
                 {1, 1, "输入数据长度错误"},
                 {2, 3, "接收输出数据长度错误"},
                 {2, road.outputs - 1, "接收输出数据长度错误"},
                 {2, road.outputs - 1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + "." + std::to_string(c.channel));
        const auto expectMessages = [&](const char* last) {
            std::vector<std::string> expected{last};
            if (c.lengthBox) expected.insert(expected.begin(), c.lengthBox);
            EXPECT_EQ(prompts.TakeMessages(), expected);
        };
        // One program from the middle of the bank and one from its end. On the 4x8, the last
        // output of program 30 is the very last block of a backup.
        const int program = c.group == 1 ? 12 : 30;
        Spoil([&](const Request& request, Block& reply) {
            if (request.program != program || request.group != c.group || request.channel != c.channel) return;
            reply = c.lengthBox ? CutShort(request) : Acknowledge();
        });

        Backup();
        expectMessages("Not all programs were received");
        // No file dialog has opened, so an incomplete bank is not even offered for saving.
        EXPECT_THAT(prompts.patterns, IsEmpty());

        // A recall that fails drops the link, and the window must go on showing the program from
        // before it.
        const UnitProgram before = unit.programs[0];
        view->RecallProgram(program);
        Tick(10);
        expectMessages(GiveUpMessage());
        EXPECT_FALSE(view->IsConnected());
        EXPECT_THAT(Differences(Program(), before), IsEmpty());

        // The spoilt answers are still switched on, but they concern blocks of a stored program,
        // which this connect gets by without.
        Connect();
        ExpectAgreement();
    }
}

TEST_F(SlowUnit, NothingIsDemandedOfChannelsThatTheModelLacks) {
    Open(kSerial2x4);
    for (const bool acknowledged : {false, true}) {
        Spoil([&](const Request& request, Block& reply) {
            // Spoils just the channels beyond the model's own. Group 3 is let through whatever its
            // channel number, as that number does not stand for an input or output there.
            if (request.group == 3 || request.channel < (request.group == 1 ? road.inputs : road.outputs)) return;
            reply = acknowledged ? Acknowledge() : CutShort(request);
        });
        Retune();
        Connect();
        Backup();
        ExpectBackup(BankPath());
        ExpectAgreement();
        Click(*view, road.connect);
    }
}

TEST_P(BadRead, NothingIsMadeOfAProgramThatAReadIsAboutToReplace) {
    Open(GetParam());
    const QString path = folder.filePath(QString("gig") + view->GetTraits().programFile.extension);
    const UnitProgram tuned = unit.programs[0];
    // The order matters: "save" writes the file that "load" opens, and the entries that compare
    // with `tuned` come before those that may replace the live program.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"edit",
         [&] {
             Click(*view, road.outPolarity + 3);
             EXPECT_THAT(Writes(), IsEmpty());
         }},
        {"store",
         [&] {
             view->StoreProgram(5);
             // What gets stored must be the unit's program, not the one that the window still
             // shows.
             EXPECT_TRUE(unit.programs[5].outputs[0] == tuned.outputs[0]);
         }},
        {"save",
         [&] {
             PcAction(kSaveProgram, path);
             COrva48Doc file;
             file.GetProgram().SetModel(view->GetTraits().kind);
             ASSERT_TRUE(LoadFile(file, view->GetTraits().programFile, path));
             EXPECT_THAT(Differences(file.GetProgram(), tuned), IsEmpty());
         }},
        {"copy", [&] { view->CopyChannel(0, 3, Side::Output); }},
        {"recall", [&] { view->RecallProgram(7); }},
        {"backup", [&] { Backup(); }},
        {"load", [&] { PcAction(kOpenProgram, path); }},
    };
    for (const auto& [what, action] : actions) {
        SCOPED_TRACE(what);
        // Leaves the window of the last round, so that each action meets a new one that has not
        // yet taken over the unit's program.
        Click(*view, road.escape);
        Open(GetParam());
        // The last answer comes only after the resend, long after the box has closed.
        Line().PauseAfter(kConnectFrames - 1, Repeat::WithNextAnswer);
        Connect();
        action();
        ExpectAgreement();
    }
}

TEST_F(SlowUnit, AnEditWaitsForALastBlockWhoseRequestHasBeenAnsweredAlready) {
    Open(kTcp4x8);
    Line().PauseAfter(kConnectFrames - 2, Repeat::StayingBehind);
    Connect();
    // The unit's own name for this input is "Left". Seeing "A" proves that the read is still
    // incomplete when the edit is tried.
    ASSERT_EQ(TextOf(*view, road.inName), "A");
    Click(*view, road.outPolarity + 3);
    EXPECT_THAT(Writes(), IsEmpty());
    ExpectAgreement();
}

TEST_F(SlowUnit, TheNamesAreTakenOverAlsoWithoutTheLastSetting) {
    Open(kTcp4x8);
    Spoil([](const Request& request, Block& reply) {
        // Answers this one request without data, however often it is sent. The backup must still
        // carry the right names.
        if (Describe(request) == "0 3.22.0") reply = Acknowledge();
    });
    Connect();
    Backup();
    ExpectBackup(BankPath());
    ExpectAgreement();
}

TEST_F(SlowUnit, ATransferCanStartTheMomentThatTheLastOnesBoxCloses) {
    Start(kTcp4x8);
    // Frame 11 is the last of the recall's 12. The store is hooked to the closing of the box and
    // for one time only, as the store's own box would otherwise set off another store.
    tcp.PauseAfter(11, Repeat::WithNextAnswer);
    const auto store = [&] { view->StoreProgram(5); };
    ::QObject::connect(view->findChild<QDialog*>(), &QDialog::finished, view, store, Qt::SingleShotConnection);
    view->RecallProgram(7);
    ExpectAgreement();
    EXPECT_TRUE(unit.programs[5].outputs == unit.programs[7].outputs);
}

TEST_F(SlowUnit, AWriteSentAgainAfterAPortHandBackMayBeAnsweredTwice) {
    Start(kSerial4x8);
    Line().PauseAfter(0, Repeat::LosingNextRequest);
    Click(*view, road.inMute);
    Click(*view, road.inMute + 1);
    Tick();
    // Another window takes the port for a moment, and the unit answers this window's write only afterwards.
    view->Receive({WM_RELEASE_PORT});
    view->OnActivateView();
    ExpectAgreement();
}

TEST_F(SlowUnit, ALateRepeatOfALastBlockDoesNotEndTheNextRead) {
    Start(kTcp4x8);
    view->RecallProgram(7);
    Writes();
    // The second answer to the last request of that read, had it been resent.
    const Request last{0x53, 1, 7, 2, 7, 0, unit.programs[7].outputs[7]};
    // Slips the old block in while program 8 is being read. It has the address that ends a read,
    // but for program 7.
    duringTransfer = [&](int tick) {
        if (tick == 3) tcp.Send(Wrap(last));
    };
    view->RecallProgram(8);
    // Cleared before anything else is transferred, or the old block would be sent again.
    duringTransfer = {};
    ExpectAgreement();
    EXPECT_TRUE(unit.programs[0] == unit.programs[8]);
}

TEST_F(SlowUnit, ARepeatedLastBlockDoesNotUndoAnEdit) {
    Open(kTcp4x8);
    Line().PauseAfter(kConnectFrames - 1, Repeat::AfterNextRequest);
    Connect();
    // Waits for the first copy of the last block, which brings the name "Left", and clicks at
    // once, while the second copy is still to come.
    for (int tick = 0; tick < 40 && TextOf(*view, road.inName) != "Left"; ++tick) Tick();
    Click(*view, road.inMute);
    ExpectAgreement();
    // Agreement alone would also hold if window and unit had both lost the mute. 0 is muted.
    EXPECT_EQ(unit.programs[0].inputs[0][64], 0);
}

TEST_F(SlowUnit, TheSearchMissesNoUnitBehindALateOne) {
    // The one unit that answers on the line by itself, with ID 2. The answers of 1, 249 and 250
    // are fed straight into the link by answerLate.
    SimulatedUnit next(2, 2);
    Open(kSerial3x6);
    pty.units = {&next};
    InDialog(road.connect, [&](QDialog& dialog) {
        const auto answerLate = [&](std::uint8_t id) {
            view->GetLink().ReceiveBytes(Wrap({0x53, id, 0, 3, 21, 0, {id, 2}}));
        };
        const auto tickUntil = [&](int id, bool unsent) {
            // Fetched anew on each pass, as the head of the queue changes while the search moves
            // on.
            const auto head = [&] { return view->GetLink().GetHead(); };
            while (head().GetSearchId() < id || head().GetUnsent() != unsent) Tick(1, 30ms);
        };
        Click(dialog, 1086);
        tickUntil(2, true);
        // The search has already moved on to ID 2 but not yet sent that request, so this answer
        // belongs to the ID before it. Further down, the answer of 249 comes when the request to
        // 250 is already out.
        answerLate(1);
        tickUntil(250, false);
        answerLate(249);
        Tick(1, 30ms);
        answerLate(250);
        EXPECT_TRUE(Find(dialog, 1450).isHidden());
    });
    EXPECT_THAT(DeviceIdTable::Instance().GetListed(), ElementsAre(1, 2, 249, 250));
}

}  // namespace
}  // namespace sonavel::test
