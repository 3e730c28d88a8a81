// The controls of the settings window: the tab strip, the ten page frames with their OK
// and Cancel buttons, and the builder through which each page places its own (twips).
// Which of them show for an amplifier type is the pages' layout.
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/option_array.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/latin1_text.h"

using cfgscr::S;

namespace {
// The key of page i's frame, e.g. "fraSettei(3)". It is used both as the widgets_ key and as the
// frame's accessible description.
QString page(int i)
{
    return QStringLiteral("fraSettei(%1)").arg(i);
}
// Height in twips shared by text boxes, spin buttons and drop-downs.
constexpr int kBoxHeight = 300;
using cfgscr::kHoldColumnWidth;
using cfgscr::kHoldFrameWidth;
using cfgscr::kTriggerFrameWidth;

// "name(3)" -> "name" with the index 3 as the control's Index; "name" -> itself.
QString baseName(const QString& key)
{
    // Returns the text before the first '(': "lblUnit(2)" gives "lblUnit", and a name without '('
    // is returned whole.
    return key.section(QLatin1Char('('), 0, 0);
}
template <class W>
W* indexed(W* w, const QString& key)
{
    // The index is read between '(' and the last character: "lblUnit(12)" gives "12)", chopped to
    // "12", so Index is 12. Names without '(' get no Index property.
    if (key.contains(QLatin1Char('(')))
        w->setProperty("Index", key.section(QLatin1Char('('), 1).chopped(1).toInt());
    return w;
}
} // namespace

// The window's widgets as a page places them.
class FrmCfg::Builder : public cfgscr::PageBuilder {
public:
    // Each placement stores the widget in the window's widgets_ under its full key with index.
    // Later hide, borderless and parentOf calls find it there, so a parent must be placed before
    // its children.
    explicit Builder(FrmCfg& window) : window_(window) {}

    void frame(cfgscr::CtlName name, cfgscr::CtlName parent, int l, int t, int w, int h) override
    {
        place(name.str(), new ctl::Frame(name.str(), QString(), window_.parentOf(parent.str())), l, t, w, h);
    }
    void label(cfgscr::CtlName name, cfgscr::CtlName parent, int l, int t, int w, int h) override
    {
        const QString key = name.str();
        place(key, indexed(new ctl::Label(baseName(key), QString(), window_.parentOf(parent.str())), key), l, t, w, h);
    }
    void textBox(cfgscr::TxtName name, cfgscr::CtlName parent, int l, int t, int w) override
    {
        const QString key = name.str();
        place(key, indexed(new ctl::TextBox(baseName(key), window_.parentOf(parent.str())), key), l, t, w, kBoxHeight);
    }
    void spin(cfgscr::CtlName name, cfgscr::CtlName parent, int l, int t) override
    {
        const QString key = name.str();
        auto* c = new ctl::UpDownButton(baseName(key), ctl::UpDownButton::Vertical, window_.parentOf(parent.str()));
        // Spin buttons have a fixed width of 240 twips and the box height, so they line up with
        // the text boxes beside them.
        place(key, indexed(c, key), l, t, 240, kBoxHeight);
    }
    void button(cfgscr::CtlName name, cfgscr::CtlName parent, int l, int t, int w, int h) override
    {
        const QString key = name.str();
        place(key, indexed(new ctl::CommandButton(baseName(key), QString(), window_.parentOf(parent.str())), key), l, t, w, h);
    }
    void options(cfgscr::OptName name, cfgscr::CtlName parent, int l, int t, int w, int step) override
    {
        // The array for this name is created anew, replacing any earlier one. One button is made
        // for each index of the name's control row and stacked by step: with t 240 and step 300
        // the rows sit at 240, 540 and 840. Each button is 255 twips high.
        auto& array = window_.options_[name.str()];
        array = std::make_unique<ctl::OptionArray>(name.str());
        int row = 0;
        for (int i : cfgscr::controlRow(name.str())->indexes) {
            ctl::OptionButton* b = array->add(i, QString(), window_.parentOf(parent.str()));
            ctl::setGeometryTwips(b, l, t + step * row++, w, 255);
            window_.widgets_[QStringLiteral("%1(%2)").arg(name.str()).arg(i)] = b;
        }
    }
    void option(cfgscr::OptName name, int index, cfgscr::CtlName parent, int l, int t, int w, int h) override
    {
        // Unlike options, this reuses an existing array, so single buttons of one name can be
        // added across several calls.
        auto& array = window_.options_[name.str()];
        if (!array)
            array = std::make_unique<ctl::OptionArray>(name.str());
        ctl::OptionButton* b = array->add(index, QString(), window_.parentOf(parent.str()));
        place(QStringLiteral("%1(%2)").arg(name.str()).arg(index), b, l, t, w, h);
    }
    // at() throws std::out_of_range for a name not placed yet, so a hide must come after that
    // control's placement.
    void hide(cfgscr::CtlName name) override { window_.widgets_.at(name.str())->hide(); }
    void hideOption(cfgscr::OptName name, int index) override
    {
        window_.widgets_.at(QStringLiteral("%1(%2)").arg(name.str()).arg(index))->hide();
    }
    // The static_cast assumes the named widget was made by frame().
    void borderless(cfgscr::CtlName frame) override { static_cast<ctl::Frame*>(window_.widgets_.at(frame.str()))->setBorderStyle(0); }
    void optionCaption(cfgscr::OptName name, int index, const QString& caption) override
    {
        window_.options_.at(name.str())->item(index)->setCaption(caption);
    }
    void dropDown(cfgscr::CmbName name, cfgscr::CtlName parent, int l, int t, int w, bool editable) override
    {
        auto* c = new ctl::ComboBox(name.str(), editable ? ctl::ComboBox::DropdownCombo : ctl::ComboBox::DropdownList,
                                    window_.parentOf(parent.str()));
        place(name.str(), c, l, t, w, kBoxHeight);
        // The two drop-downs the window uses directly are recognised by name and kept in its
        // public pointers.
        if (name.str() == cfgscr::ctls::cmbBankSel.str())
            window_.cmbBankSel = c;
        if (name.str() == cfgscr::ctls::cmbResponce.str())
            window_.cmbResponce = c;
    }

private:
    void place(const QString& key, QWidget* w, int l, int t, int width, int h)
    {
        ctl::setGeometryTwips(w, l, t, width, h);
        window_.widgets_[key] = w;
    }

    FrmCfg& window_;
};

QWidget* FrmCfg::parentOf(const QString& name) const
{
    auto it = widgets_.find(name);
    // An unknown name falls back to the window itself, so a control whose parent is not registered
    // is placed on the window.
    return it != widgets_.end() ? it->second : const_cast<FrmCfg*>(this);
}

void FrmCfg::fitHoldColumns()
{
    QWidget* holdFrame = control(cfgscr::ctls::Frame2.str());
    if (!holdFrame)
        return;
    // Each column is as wide as the widest of its shown choices, at least the design's.
    int columns[2] = {ctl::pixelsFromTwips(kHoldColumnWidth), ctl::pixelsFromTwips(kHoldColumnWidth)};
    for (int i = 0; i < 8; ++i) {
        QWidget* choice = control(QStringLiteral("optHold(%1)").arg(i));
        // Hidden choices do not widen a column, but the loop below still moves and resizes them.
        if (choice && !choice->isHidden())
            columns[i / 4] = std::max(columns[i / 4], choice->sizeHint().width());
    }
    const int margin = ctl::pixelsFromTwips(120);
    const int gap = ctl::pixelsFromTwips(60);
    for (int i = 0; i < 8; ++i) {
        if (QWidget* choice = control(QStringLiteral("optHold(%1)").arg(i))) {
            choice->move(i < 4 ? margin : margin + columns[0] + gap, choice->y());
            choice->resize(columns[i / 4], choice->height());
        }
    }
    // The frame grows to hold both columns with margins and never shrinks below its design width.
    // E.g. if both columns are 100 px, margin 8 px and gap 4 px, the content needs 220 px.
    const int width = std::max(ctl::pixelsFromTwips(kHoldFrameWidth), margin + columns[0] + gap + columns[1] + margin);
    holdFrame->resize(width, holdFrame->height());
    // The trigger frames follow; they keep a margin to the page's edge, giving up some
    // of their design width when the hold choices need it.
    const int left = holdFrame->x() + width + margin;
    for (const char* name : {"frmTriga", "frmTriga2", "frmDirTriga"}) {
        if (QWidget* frame = control(S(name))) {
            // The room is measured from the new left edge to the parent's right edge minus a
            // margin. Frames that do not exist are skipped.
            const int room = frame->parentWidget()->width() - left - margin;
            frame->setGeometry(left, frame->y(), std::min(ctl::pixelsFromTwips(kTriggerFrameWidth), room), frame->height());
        }
    }
}

void FrmCfg::buildControls()
{
    Builder builder(*this);
    // The window's size is set before any child is placed.
    move(0, 0, 9255, 7725);
    tabSettei = new ctl::TabStrip(S("tabSettei"), this);
    // One empty tab is added for each page; the tab captions are not set here.
    for (int i = 0; i < cfgscr::kPageCount; ++i)
        tabSettei->addTab(QString());
    ctl::setGeometryTwips(tabSettei, 60, 60, 9000, 6960);
    // All ten tabs stay in view; long captions take two lines.
    tabSettei->setUsesScrollButtons(false);
    tabSettei->setElideMode(Qt::ElideRight);
    tabSettei->setWrapsCaptions(true);
    for (int i = 0; i < cfgscr::kPageCount; ++i) {
        auto* f = new ctl::Frame(S("fraSettei"), QString(), this);
        // All page frames share the base name and are told apart by Index, as in a control array.
        f->setProperty("Index", i);
        f->setAccessibleDescription(page(i));
        f->setBorderStyle(0);
        widgets_[page(i)] = f;
        // The page's OK and Cancel, by their declared names.
        const cfgscr::CtlName pageFrame{cfgscr::controlRow(page(i))->name};
        // Every page gets its OK and Cancel at the same spot, bottom right of its frame. The names
        // come from the control row, so they match the pages' declarations.
        builder.button({cfgscr::controlRow(QStringLiteral("cmdSettei(%1)").arg(i))->name}, pageFrame, 6120, 5820, 1200, 375);
        builder.button({cfgscr::controlRow(QStringLiteral("cmdCancel(%1)").arg(i))->name}, pageFrame, 7440, 5820, 1200, 375);
    }
    // Pages build only after all ten frames exist, so any page can place controls into any page
    // frame.
    for (int number = 0; number < cfgscr::kPageCount; ++number)
        model_.page(number).build(builder);
    // Automation finds every control by its name, with the index for arrays.
    for (const auto& [key, w] : widgets_)
        w->setAccessibleDescription(key);
    tabSettei->setAccessibleDescription(S("tabSettei"));
}



