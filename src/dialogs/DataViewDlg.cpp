/*
 * Builds a table from a list of rows that is worked out before the table is filled. RowsOf chooses
 * the rows for the model, and each row carries the functions that fetch its text. FillTable then
 * runs these functions once for each channel of their side and writes the results as cells. The
 * values are read only while the constructor runs, so later edits of the program do not reach the
 * table. The constructor needs its order: the list must exist before it is filled, and the dialog
 * is fitted to the screen last.
 */
#include "dialogs/DataViewDlg.h"

#include <QPushButton>

#include "controls/ListCtrlPrint.h"
#include "platform/Convert.h"
#include "platform/Placement.h"

namespace sonavel {
namespace {

enum : int { kPrintButton = 1086, kList = 1097 };

constexpr int kLabelColumnWidth = 160;
constexpr int kChannelColumnWidth = 90;

using In = CAudio_InData;
using Out = CAudio_OutData;
using FilterText = std::string (CFilter::*)() const;

/// A row keeps its label and its values together, so they cannot drift apart. A side without a getter stays empty.
struct Row {
    std::string label;
    std::function<std::string(const In&)> input;
    std::function<std::string(const Out&)> output;
};

// The order of the calls is the order of the rows in the table.
class RowList {
public:
    const std::vector<Row>& Get() const { return m_rows; }

    // The getter is stored once for each side, so it must accept an input as well as an output. A
    // member function of CAudio_Channel does, because both derive from it.
    template <class Getter>
    void Both(const std::string& label, Getter text) {
        m_rows.push_back({label, text, text});
    }
    void Input(const std::string& label, decltype(Row::input) text) { m_rows.push_back({label, std::move(text), {}}); }
    void Output(const std::string& label, decltype(Row::output) text) {
        m_rows.push_back({label, {}, std::move(text)});
    }
    // A default Row has an empty label and no getters, so FillTable writes a blank line for it.
    void Gap() { m_rows.emplace_back(); }

    // Adds five rows and a gap. Band 0 gives "EQ1 Type", "EQ1 Gain" and so on, since labels count
    // from 1.
    void Band(int band) {
        const auto add = [&](const char* name, FilterText text, bool shelvesToo) {
            // The row's function runs after Band has returned, so it must hold copies of the band,
            // the getter and the flag, not references.
            Both("EQ" + std::to_string(band + 1) + name, [=](const CAudio_Channel& channel) -> std::string {
                // The rows are the same for both sides, and a channel with fewer bands gets empty
                // cells instead of a read past its last filter.
                if (band >= std::ssize(channel.GetEQ().GetBands())) return {};
                const CFilter& filter = channel.GetFilter(band);
                // Bandwidth and Q are printed for a parametric band only; for a shelf these two
                // cells stay empty.
                return shelvesToo || filter.GetBandType() == BandType::Parametric ? (filter.*text)() : "";
            });
        };
        add(" Type", &CFilter::GetBandTypeText, true);
        add(" Gain", &CFilter::GetGainText, true);
        add(" Freq", &CFilter::GetFreqText, true);
        add(" BW", &CFilter::GetBWText, false);
        add(" Q", &CFilter::GetQText, false);
        Gap();
    }

    void Source(int input) {
        Output("Src CH" + ChannelSymbol(Side::Input, input), [=](const Out& out) { return out.GetSourceText(input); });
    }

    // The prefix and the name make the label, as in "XType_LPF". The position is the index of the
    // filter within the output's filters.
    void Crossover(const std::string& name, int position) {
        const auto add = [&](const char* prefix, FilterText text) {
            Output(prefix + name, [=](const Out& out) { return (out.GetFilter(position).*text)(); });
        };
        add("XType_", &CFilter::GetCharacteristicText);
        add("XFreq_", &CFilter::GetFreqText);
        add("XSLope_", &CFilter::GetSlopeText);
    }

private:
    std::vector<Row> m_rows;
};

// Only the choice and order of the rows are settled here; no value is read yet.
RowList RowsOf(const CAudio_Data& program, ModelKind model) {
    const bool full = model == ModelKind::Model4x8;
    RowList rows;
    rows.Both("Name", &CAudio_Channel::GetNameText);
    if (full) {
        // The source belongs to the program, so each input column shows the same text. The row
        // refers to the program, so the rows must not outlive it.
        rows.Input("InPut Source", [&program](const In&) { return program.GetInputSourceText(); });
        rows.Input("NoiseGate", &In::GetGateText);
    }
    rows.Both("Gain", &CAudio_Channel::GetGainText);
    rows.Both("Polarity", &CAudio_Channel::GetPolarityText);
    rows.Both("Delay", &CAudio_Channel::GetDelayText);
    rows.Both("Mute", &CAudio_Channel::GetMuteText);
    // Six bands, for instance, take 36 rows with their gaps.
    for (int band = 0; band < (full ? kGraphicBandCount : kParametricBandCount); ++band) rows.Band(band);

    for (int input = 0; input < InfoOf(model).inputs; ++input) rows.Source(input);
    // Keeps the two small models' tables alike, row for row.
    if (model == ModelKind::Model2x4) rows.Gap();
    rows.Crossover("LPF", Out::GetLPFIndex());
    rows.Crossover("HPF", Out::GetHPFIndex());
    rows.Gap();
    rows.Output("Threshold", &Out::GetThresholdText);
    rows.Output("Attack", &Out::GetAttackText);
    rows.Output("Release", &Out::GetReleaseText);
    if (full) {
        rows.Output("Clip Limit", &Out::GetClipLimitText);
        rows.Output("Ratio", &Out::GetRatioText);
        rows.Output("Compression Type", &Out::GetAutoText);
        rows.Output("Compression Mode", &Out::GetModeText);
    }
    return rows;
}

}  // namespace

CDataViewDlg::CDataViewDlg(QWidget* parent, const CAudio_Data& program, ModelKind model)
    : ToolDialog(parent, {"DataView", kArial10, {734, 357}, Colors::System}) {
    // The handler reads the list and the header at the click, so both may be set after it is
    // attached.
    OnClick(Add<QPushButton>(kPrintButton, {7, 3, 50, 14}, "Print"),
            [this] { CListCtrlPrint(*m_list, m_printHeader, "Page %d of %d").PrintJob(); });
    m_list = &Add<ReportList>(kList, {2, 20, 728, 321});
    m_printHeader = "Driver Type：" + ToQt(InfoOf(model).caption) + "\r\nProgram Name:" + ToQt(program.GetName());
    FillTable(program, model);
    FitScreen();
}

// Headings and cells are written by separate loops that must agree: the label, then the inputs,
// then the outputs. With 2 inputs and 4 outputs, column 0 holds the label, columns 1 and 2 the
// inputs, and columns 3 to 6 the outputs. A change to the order of kSides would put headings over
// the wrong values.
void CDataViewDlg::FillTable(const CAudio_Data& program, ModelKind model) {
    const ModelInfo& info = InfoOf(model);
    m_list->AddColumn(ToQt(program.GetName()), kLabelColumnWidth);
    for (const Side side : kSides) {
        for (int index = 0; index < info.Channels(side); ++index) {
            const std::string title = (side == Side::Input ? "Input " : "Out") + ChannelSymbol(side, index);
            m_list->AddColumn(ToQt(title), kChannelColumnWidth);
        }
    }

    const RowList rows = RowsOf(program, model);
    for (int number = 0; const Row& row : rows.Get()) {
        int column = 0;
        // Each call moves on by one column, so a side without a getter must still append an empty
        // text, or the cells after it would shift to the left.
        const auto append = [&](const std::string& text) { m_list->SetCell(number, column++, ToQt(text)); };
        append(row.label);
        for (int i = 0; i < info.inputs; ++i) append(row.input ? row.input(program.GetInput(i)) : "");
        for (int i = 0; i < info.outputs; ++i) append(row.output ? row.output(program.GetOutput(i)) : "");
        ++number;
    }
}

// The list gives up exactly what the dialog loses. If the dialog is 900 pixels high and 800 fit,
// the list becomes 100 shorter; if all fits, nothing changes.
void CDataViewDlg::FitScreen() {
    const QSize fitting = size().boundedTo(RoomOnScreen(*this).size());
    // This must come before setFixedSize, because the difference is taken from the old size.
    m_list->resize(m_list->size() - (size() - fitting));
    setFixedSize(fitting);
}

}  // namespace sonavel
