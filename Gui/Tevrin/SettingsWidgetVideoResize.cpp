/*
 * Keeps a frame-size box, two size edits, a ratio lock and a resize-method box in step with one
 * another. The box distinguishes more choices than the tree stores: ModeCommit() builds its
 * entries, while ModeSetValue() and ModeGetValue() translate between entry and stored mode.
 * Picking an entry runs FramesizeUpdated(), which fills the edits and the methods; typing a size
 * runs syncSize() and then ResizeValueChanged(), which looks for the fitting entry. As the two
 * directions can trigger each other, m_loading holds back the edits' reactions and m_syncEnabled
 * keeps the ratio from being applied twice.
 */
#include "SettingsWidgetVideoResize.h"
#include "ui_SettingsWidgetVideoResize.h"

#include "Logging.h"
#include "PropertyComboBox.h"
#include "PropertyEditBox.h"
#include "PropertyUtils.h"
#include "ProxyPropertyComponent.h"

#include <App/Application.h>
#include <Conf/IFormatCodecVideo.h>
#include <Proc/Filters.h>
#include <Util/RemoveMacFocusBorder.h>

#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolTip>

#include <array>

namespace Zelnor::Gui {

using Conf::IFormatCodecVideo;
using Core::Property;
using Proc::IResize;

// The lock belongs to the application's settings and not to the tree, so loading another tree
// leaves it as it is.
const std::string SettingsWidgetVideoResize::keepRatioSettings = "keepRatioState";

namespace {

struct FrameSize
{
    int width;
    int height;
};

// The order matters: ModeCommit() adds one entry for each row, all with the same value, so only
// its position tells 1280 x 720 (row 2) from 720 x 480 (row 7).
const std::array<FrameSize, 13> FramesizeValue = {{
    {1920, 1080},
    {1280, 800},
    {1280, 720},
    {960, 540},
    {854, 480},
    {800, 480},
    {720, 576},
    {720, 480},
    {640, 480},
    {640, 360},
    {480, 320},
    {320, 240},
    {240, 180},
}};

// The widget's own frame-size choices. GetData() stores each of them as the custom mode.
const std::string FRAME_SIZE_CUSTOM_WITH_VALUE = IResize::FRAME_SIZE_CUSTOM + "_with_value";
// Both fitting choices are stored as the plain custom mode; SetData() recognises them again by the
// resize mode stored beside it.
const std::string FRAME_SIZE_CUSTOM_SIZE_SMART_FIT = IResize::FRAME_SIZE_CUSTOM + "_smart_fit";
const std::string FRAME_SIZE_CUSTOM_SIZE_UP_TO = IResize::FRAME_SIZE_CUSTOM + "_up_to";

struct SpecialEntry
{
    // The table holds only the address and ModeCommit() reads the text, so filling the table does
    // not need the string to be constructed yet.
    const std::string* frameSizeMode;
    // Source text that is merely marked for translation; ModeCommit() translates it in the
    // language current when the list is built.
    const char* label;
};

const std::array<SpecialEntry, 6> SPECIAL_ENTRIES = {{
    {&IResize::FRAME_SIZE_ORIGINAL, QT_TRANSLATE_NOOP("SettingsWidgetVideoResize", "Same as input")},
    {&IResize::FRAME_SIZE_CUSTOM, QT_TRANSLATE_NOOP("SettingsWidgetVideoResize", "Custom...")},
    {&FRAME_SIZE_CUSTOM_SIZE_SMART_FIT, QT_TRANSLATE_NOOP("SettingsWidgetVideoResize", "Smart fit...")},
    {&FRAME_SIZE_CUSTOM_SIZE_UP_TO, QT_TRANSLATE_NOOP("SettingsWidgetVideoResize", "Up to size...")},
    {&IResize::FRAME_SIZE_HALF_ORIGINAL, QT_TRANSLATE_NOOP("SettingsWidgetVideoResize", "1/2 of original size")},
    {&IResize::FRAME_SIZE_QUARTER_ORIGINAL, QT_TRANSLATE_NOOP("SettingsWidgetVideoResize", "1/4 of original size")},
}};

const std::string FRAME_SIZE_TAG = JoinPath(IResize::CLASS_ID, IResize::FRAME_SIZE_MODE);
const std::string WIDTH_TAG = JoinPath(IResize::CLASS_ID, IFormatCodecVideo::TAG_WIDTH);
const std::string HEIGHT_TAG = JoinPath(IResize::CLASS_ID, IFormatCodecVideo::TAG_HEIGHT);
const std::string METHOD_TAG = JoinPath(IResize::CLASS_ID, IResize::METHOD);
const std::string MODE_TAG = JoinPath(IResize::CLASS_ID, IResize::MODE);

// The placeholder takes the stored value of a resize mode, or "original", so a new mode needs a
// picture of that name.
const QString IMAGE_PATH = QStringLiteral(":/SettingsWidgetVideoResize/mode_%1.png");

/// What the user may type into a size edit. Stored and clamped values may be longer.
constexpr int TYPED_LENGTH = 4;

// Reached when a value has a type that the calling switch does not handle. Being [[noreturn]], it
// lets those functions end without a return value.
[[noreturn]] void ThrowUgly()
{
    BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Ugly")));
}

// Tests only that both children exist. Callers go on to read them with GetInt64(), so an offered
// size node has to hold whole numbers.
bool IsSizeNode(const Property& value)
{
    return value.GetType() == PropertyTypes::Array && value.ChildExists(IFormatCodecVideo::TAG_WIDTH)
           && value.ChildExists(IFormatCodecVideo::TAG_HEIGHT);
}

/// The frame-size modes that take the input's size, and so leave no size to edit.
bool FollowsInputSize(const std::string& frameSizeMode)
{
    return frameSizeMode == IResize::FRAME_SIZE_ORIGINAL || frameSizeMode == IResize::FRAME_SIZE_HALF_ORIGINAL
           || frameSizeMode == IResize::FRAME_SIZE_QUARTER_ORIGINAL;
}

Property SizeNodeOf(const std::string& name, long long width, long long height)
{
    Property node(name);
    node.SetChildT<long long>(IFormatCodecVideo::TAG_WIDTH, width);
    node.SetChildT<long long>(IFormatCodecVideo::TAG_HEIGHT, height);
    return node;
}

// The offered scaling methods reach their box unchanged, in contrast to the resize modes, which
// RefillResizeMethods() supplies.
ProxyPropertyComponent::Values QualityCommit(const ProxyPropertyComponent::Values& offered, int& /*selected*/)
{
    return offered;
}

/// The resize methods follow the frame-size choice alone.
ProxyPropertyComponent::Values MethodCommit(const ProxyPropertyComponent::Values& /*offered*/, int& /*selected*/)
{
    return {};
}

/// The text that a key press, an input method or a drop is about to insert.
QString InsertedText(const QEvent& event)
{
    if (event.type() == QEvent::InputMethod)
        return static_cast<const QInputMethodEvent&>(event).commitString();
    if (event.type() == QEvent::Drop)
        return static_cast<const QDropEvent&>(event).mimeData()->text();
    if (event.type() != QEvent::KeyPress)
        return {};

    const auto& key = static_cast<const QKeyEvent&>(event);
    // Has to precede the test of the key's own text: the paste shortcut carries no printable
    // character and would otherwise count as inserting nothing.
    if (key.matches(QKeySequence::Paste))
        return QGuiApplication::clipboard()->text();
    // Backspace, Delete and the cursor keys yield an empty string here, so they keep working in an
    // edit that is already full.
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint() ? text : QString();
}

} // namespace

/// The current entry of the frame-size box, by kind.
struct SettingsWidgetVideoResize::FrameSizeChoice
{
    // The field mode is filled for Mode alone, width and height for SizeNode alone. OtherTree is a
    // tree that lacks a width or a height.
    enum Kind { Nothing, Mode, SizeNode, OtherTree };

    Kind kind = Nothing;
    std::string mode;
    long long width = 0;
    long long height = 0;
};

SettingsWidgetVideoResize::SettingsWidgetVideoResize(const std::string& localizationDomain, QWidget* parent)
    : SettingsWidget(Proc::IFilterResize::CLASS_ID, parent)
    , m_ui(std::make_unique<Ui_SettingsWidgetVideoResize>())
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    m_ui->setupUi(this);

    // Both are kept apart from their proxies: CurrentFrameSize() needs the entry before
    // ModeGetValue() reduces it, and RefillResizeMethods() fills the method box itself.
    m_frameSizeControl = PropertyComboBox::Create(m_ui->frameSizeBox, m_localization.domain);
    m_resizeMethodControl = PropertyComboBox::Create(m_ui->resizeMethodBox, m_localization.domain);

    // The functions capture the bare widget pointer, so nothing may use this proxy once the widget
    // is destroyed.
    RegisterControl(FRAME_SIZE_TAG,
                    ProxyPropertyComponent::Create(
                        m_frameSizeControl,
                        [this](const Values& offered, int& selected) { return ModeCommit(offered, selected); },
                        [this](const Property& value) { return ModeSetValue(value); },
                        [this](const Property& value) { return ModeGetValue(value); }));
    RegisterControl(WIDTH_TAG, PropertyEditBox::Create(m_ui->widthEdit));
    RegisterControl(HEIGHT_TAG, PropertyEditBox::Create(m_ui->heightEdit));
    // QLineEdit emits textEdited for the user's editing and not for setText(), so text written
    // that way does not come back through these slots.
    connect(m_ui->widthEdit, SIGNAL(textEdited(QString)), this, SLOT(onWidthEditValueEdited()));
    connect(m_ui->heightEdit, SIGNAL(textEdited(QString)), this, SLOT(onHeightEditValueEdited()));
    RegisterControl(METHOD_TAG,
                    ProxyPropertyComponent::Create(
                        PropertyComboBox::Create(m_ui->resizeQualityBox, m_localization.domain), QualityCommit));
    RegisterControl(MODE_TAG, ProxyPropertyComponent::Create(m_resizeMethodControl, MethodCommit));

    RegisterLabel(m_ui->frameSizeLabel);
    RegisterLabel(m_ui->resizeQualityLabel);
    RegisterLabel(m_ui->resizeMethodLabel);

    {
        // Reading the lock's state writes nothing back; both edits are empty, so the ratio stays 1:1.
        const QSignalBlocker blocker(m_ui->keepRatioCheckBox);
        const auto settings = App::Application::Instance().GetSettings();
        m_ui->keepRatioCheckBox->setChecked(settings->GetBool(keepRatioSettings, true));
    }

    m_ui->arrow->setPixmap(QPixmap(QStringLiteral(":/SettingsWidgetVideoResize/arrow.png")));
    m_ui->arrow->adjustSize();
    FramesizeUpdated();
    connect(m_ui->moreFrameSizeInfoButton, SIGNAL(clicked()), this, SLOT(onShowFrameSizeInfo()));
    m_ui->horizontalLayout_2->insertSpacing(1, 7);

    for (QLineEdit* edit : {m_ui->widthEdit, m_ui->heightEdit}) {
        Util::RemoveMacFocusBorder(edit);
        edit->installEventFilter(this);
    }
}

SettingsWidgetVideoResize::~SettingsWidgetVideoResize()
{
    // The edits are child widgets and are deleted only after m_ui is gone, while eventFilter()
    // reads m_ui; so the filter is removed while both exist.
    m_ui->widthEdit->removeEventFilter(this);
    m_ui->heightEdit->removeEventFilter(this);
}

// The steps build on each other: the custom size, the controls, the ratio, the fitting choice, the
// frame size's effects, and last the resize mode, once its list is final.
void SettingsWidgetVideoResize::SetData(const Property& data)
{
    std::string resizeMode;
    {
        const QScopedValueRollback loading(m_loading, true);

        // A size node is chosen by the size stored beside the mode, whichever of them is loaded first.
        TakeCustomSize(data);
        SettingsWidget::SetData(data);
        // With the lock on, this takes the loaded size as the ratio; otherwise the next typed
        // width would still follow the size shown before the load.
        onKeepRatioCheckBoxStateChanged();

        if (data.ChildExistsByPath(MODE_TAG))
            resizeMode = Core::PropertyValueToString(data.ChildByPath(MODE_TAG));
        // The fitting choices are stored as the custom frame size; beside any other, a fitting mode is just
        // a mode that the list does not offer.
        const bool custom = !data.ChildExistsByPath(FRAME_SIZE_TAG)
                            || data.ChildByPath(FRAME_SIZE_TAG).HasSameData(Property("", IResize::FRAME_SIZE_CUSTOM));
        if (custom && resizeMode == IResize::MODE_SMART_FIT)
            m_frameSizeControl->SetValue(Property("", FRAME_SIZE_CUSTOM_SIZE_SMART_FIT));
        else if (custom && resizeMode == IResize::MODE_UP_TO)
            m_frameSizeControl->SetValue(Property("", FRAME_SIZE_CUSTOM_SIZE_UP_TO));

        // Called directly because a box that already shows the loaded entry emits no change
        // signal. For a stored custom size of 1280 x 720, this call fills the methods and the next
        // one moves the box from "Custom..." to the entry "1280 x 720".
        FramesizeUpdated();
        ResizeValueChanged();
    }

    // The stored mode was loaded into whatever list the box held then, which the frame size may have
    // replaced since.
    if (!resizeMode.empty())
        m_resizeMethodControl->SetValue(Property("", resizeMode));
}

// Takes both numbers or neither, so the pair never mixes two trees. ModeSetValue() uses it to find
// the size node that a stored custom mode means.
void SettingsWidgetVideoResize::TakeCustomSize(const Property& data)
{
    const std::optional<long long> width = WholeNumberAt(data, WIDTH_TAG);
    const std::optional<long long> height = WholeNumberAt(data, HEIGHT_TAG);
    if (!width || !height) {
        LOG(WARNING) << "The resize settings hold no whole width and height; the custom size stays " << m_customWidth
                     << " x " << m_customHeight << ".";
        return;
    }
    m_customWidth = *width;
    m_customHeight = *height;
}

void SettingsWidgetVideoResize::Retranslate()
{
    m_ui->retranslateUi(this);
}

// Only insertions are measured, since setMaxLength() would also cut longer stored values. With
// "1280" in the edit and "28" selected, pasting "36" gives 4 - 2 + 2 = 4 and passes; pasting "360"
// gives 5, and the whole event is swallowed rather than shortened.
bool SettingsWidgetVideoResize::eventFilter(QObject* watched, QEvent* event)
{
    const auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && (edit == m_ui->widthEdit || edit == m_ui->heightEdit)) {
        const QString inserted = InsertedText(*event);
        const int length = edit->text().length() - edit->selectedText().length() + inserted.length();
        if (!inserted.isEmpty() && length > TYPED_LENGTH)
            return true;
    }
    return SettingsWidget::eventFilter(watched, event);
}

void SettingsWidgetVideoResize::onFrameSizeBoxCurrentIndexChanged()
{
    FramesizeUpdated();
    // A range may have clamped the standard size just shown, which then is no longer the size on its entry.
    if (!m_loading && CurrentFrameSize().mode == FRAME_SIZE_CUSTOM_WITH_VALUE)
        ResizeValueChanged();
    // Comes last, as in the other slots: a sink may release the widget, and one that reads the
    // tree should find edits and methods that already match the entry.
    Notify(FRAME_SIZE_TAG);
}

void SettingsWidgetVideoResize::onWidthEditValueEdited()
{
    if (!m_loading) {
        // The new height is the width times m_ratioHeight / m_ratioWidth; the slot of the height
        // edit passes the two terms the other way round.
        syncSize(m_ui->widthEdit, WIDTH_TAG, HEIGHT_TAG, m_ratioHeight, m_ratioWidth);
        ResizeValueChanged();
    }
    Notify(WIDTH_TAG);
}

void SettingsWidgetVideoResize::onHeightEditValueEdited()
{
    if (!m_loading) {
        syncSize(m_ui->heightEdit, HEIGHT_TAG, WIDTH_TAG, m_ratioWidth, m_ratioHeight);
        ResizeValueChanged();
    }
    Notify(HEIGHT_TAG);
}

void SettingsWidgetVideoResize::onResizeQualityBoxCurrentIndexChanged()
{
    Notify(METHOD_TAG);
}

void SettingsWidgetVideoResize::onResizeMethodBoxCurrentIndexChanged()
{
    ResizeMethodChanged();
    Notify(MODE_TAG);
}

// Renews the ratio from the edits if the lock is on. Typing alone does not come here unless it
// reaches a standard size: taking the ratio anew at 1, 12 and 128 on the way to 1280 would wear it
// down by rounding.
void SettingsWidgetVideoResize::onKeepRatioCheckBoxStateChanged()
{
    const bool locked = m_ui->keepRatioCheckBox->isChecked();
    if (locked) {
        const int width = m_ui->widthEdit->text().toInt();
        const int height = m_ui->heightEdit->text().toInt();
        // An empty edit reads as 0 and counts as 1, because either term can be the divisor in
        // syncSize().
        m_ratioWidth = width != 0 ? width : 1;
        m_ratioHeight = height != 0 ? height : 1;
    }
    const auto settings = App::Application::Instance().GetSettings();
    settings->SetBool(keepRatioSettings, locked);
}

// Shows the text that RefillResizeMethods() last gave the button, so a click explains the current
// fitting choice without waiting for the pointer to rest.
void SettingsWidgetVideoResize::onShowFrameSizeInfo()
{
    const QPushButton* button = m_ui->moreFrameSizeInfoButton;
    QToolTip::showText(button->mapToGlobal(QPoint(0, 0)), button->toolTip());
}

// A single offered size node is enough to make the list consist of the host's nodes alone; other
// offered values are dropped. Without one, the result is the widget's own list, with the special
// entries at 0 to 5 and the standard sizes from 6 to 18.
SettingsWidgetVideoResize::Values SettingsWidgetVideoResize::ModeCommit(const Values& offered, int& /*selected*/)
{
    Values nodes;
    // Emptied on every commit, so SizeNode() finds only nodes of the latest offer and none while
    // the widget's own list is in use.
    m_sizeNodes.clear();
    for (const auto& [name, value] : offered) {
        if (IsSizeNode(value)) {
            nodes.emplace_back(name, value);
            m_sizeNodes.push_back(value);
        }
    }
    if (!nodes.empty())
        return nodes;

    Values entries;
    for (const SpecialEntry& entry : SPECIAL_ENTRIES)
        entries.emplace_back(QCoreApplication::translate("SettingsWidgetVideoResize", entry.label).toStdString(),
                             Property("", *entry.frameSizeMode));
    for (const FrameSize& size : FramesizeValue)
        entries.emplace_back(QStringLiteral("%1 x %2").arg(size.width).arg(size.height).toStdString(),
                             Property("", FRAME_SIZE_CUSTOM_WITH_VALUE));
    return entries;
}

Property SettingsWidgetVideoResize::ModeSetValue(const Property& value) const
{
    // Offered nodes are matched by their size alone: their names are the host's.
    if (IsSizeNode(value)) {
        const Property* node =
            SizeNode(value[IFormatCodecVideo::TAG_WIDTH].GetInt64(), value[IFormatCodecVideo::TAG_HEIGHT].GetInt64());
        return node ? *node : value;
    }

    const bool isCustom = value.GetType() == PropertyTypes::String && value.GetString() == IResize::FRAME_SIZE_CUSTOM;
    // A list of size nodes has no entry for the custom mode, so the stored size stands in for it:
    // custom with 720 x 576 selects the host's node of that size. If none was offered, a node is
    // made from the size.
    if (isCustom && CurrentFrameSize().kind == FrameSizeChoice::SizeNode) {
        const Property* node = SizeNode(m_customWidth, m_customHeight);
        return node ? *node : SizeNodeOf("frameSize", m_customWidth, m_customHeight);
    }
    return value;
}

// The size and the fitting kind are stored in nodes of their own, so the entry "1280 x 720" is
// given back simply as custom, beside the width 1280 and the height 720. The input-following modes
// pass unchanged, as does a tree without both sizes.
Property SettingsWidgetVideoResize::ModeGetValue(const Property& value) const
{
    Property result = value;
    switch (value.GetType()) {
    case PropertyTypes::String:
        if (value.GetString() == FRAME_SIZE_CUSTOM_WITH_VALUE || value.GetString() == FRAME_SIZE_CUSTOM_SIZE_SMART_FIT
            || value.GetString() == FRAME_SIZE_CUSTOM_SIZE_UP_TO)
            result = IResize::FRAME_SIZE_CUSTOM;
        return result;
    case PropertyTypes::Array:
        if (IsSizeNode(value))
            result = IResize::FRAME_SIZE_CUSTOM;
        return result;
    default:
        ThrowUgly();
    }
}

SettingsWidgetVideoResize::FrameSizeChoice SettingsWidgetVideoResize::CurrentFrameSize() const
{
    // Read from the box's own control: the registered proxy would answer custom for a standard
    // size, a fitting choice and a size node alike.
    const Property value = m_frameSizeControl->GetValue();
    switch (value.GetType()) {
    case PropertyTypes::None:
        return {};
    case PropertyTypes::String:
        return {FrameSizeChoice::Mode, value.GetString()};
    case PropertyTypes::Array:
        if (value.IsEmpty())
            return {};
        if (!IsSizeNode(value))
            return {FrameSizeChoice::OtherTree, {}};
        return {FrameSizeChoice::SizeNode,
                {},
                value[IFormatCodecVideo::TAG_WIDTH].GetInt64(),
                value[IFormatCodecVideo::TAG_HEIGHT].GetInt64()};
    default:
        ThrowUgly();
    }
}

// Brings the edits, the methods and the enabled state in line with the current entry. An empty box
// changes nothing.
void SettingsWidgetVideoResize::FramesizeUpdated()
{
    const FrameSizeChoice current = CurrentFrameSize();
    switch (current.kind) {
    case FrameSizeChoice::Nothing:
        return;
    case FrameSizeChoice::Mode: {
        const std::string& mode = current.mode;
        const bool fits = mode == FRAME_SIZE_CUSTOM_SIZE_SMART_FIT || mode == FRAME_SIZE_CUSTOM_SIZE_UP_TO;
        if (mode == FRAME_SIZE_CUSTOM_WITH_VALUE) {
            const FrameSize& size = FramesizeValue.at(StandardRow(m_ui->frameSizeBox->currentIndex()));
            ShowSize(size.width, size.height);
            // The lock follows the size just shown, so later typing scales from the standard size
            // and not from the previous one.
            onKeepRatioCheckBoxStateChanged();
        }
        RefillResizeMethods(mode);
        // Half and quarter size still scale the picture, so the quality stays available there
        // while size and method are disabled. A fitting choice has one method only, which leaves
        // nothing to select.
        m_ui->resizeQualityFrame->setEnabled(mode != IResize::FRAME_SIZE_ORIGINAL);
        m_ui->resizeFrame->setEnabled(!FollowsInputSize(mode));
        m_ui->resizeMethodFrame->setEnabled(!FollowsInputSize(mode) && !fits);
        return;
    }
    case FrameSizeChoice::SizeNode:
        // A size node keeps the methods that an earlier choice left, and a fresh widget has had none.
        if (m_ui->resizeMethodBox->count() == 0)
            RefillResizeMethods(IResize::FRAME_SIZE_CUSTOM);
        ShowSize(current.width, current.height);
        m_ui->resizeFrame->setEnabled(false);
        m_ui->resizeMethodFrame->setEnabled(true);
        return;
    case FrameSizeChoice::OtherTree:
        m_ui->resizeFrame->setEnabled(false);
        m_ui->resizeMethodFrame->setEnabled(false);
        return;
    }
}

void SettingsWidgetVideoResize::RefillResizeMethods(const std::string& frameSizeMode)
{
    // Read before Reset() empties the box, so that a method which the new list also offers can be
    // selected again below.
    const Property remembered = m_ui->resizeMethodBox->count() > 0 ? m_resizeMethodControl->GetValue() : Property("");
    QPushButton* info = m_ui->moreFrameSizeInfoButton;

    m_resizeMethodControl->Reset();
    if (frameSizeMode == FRAME_SIZE_CUSTOM_SIZE_SMART_FIT) {
        m_resizeMethodControl->AddValue(IResize::MODE_SMART_FIT, Property("", IResize::MODE_SMART_FIT));
        info->setToolTip(tr("<html><head/><body><p>Scales the original video to fit the specified dimensions while "
                            "maintaining the aspect ratio.</p></body></html>"));
        info->show();
    } else if (frameSizeMode == FRAME_SIZE_CUSTOM_SIZE_UP_TO) {
        m_resizeMethodControl->AddValue(IResize::MODE_UP_TO, Property("", IResize::MODE_UP_TO));
        info->setToolTip(tr("<html><head/><body><p>Allows you to set a maximum frame size: input files with frame "
                            "sizes exceeding the maximum are scaled down, while videos with smaller frame sizes remain "
                            "unchanged.</p></body></html>"));
        info->show();
    } else {
        for (const std::string* mode :
             {&IResize::MODE_LETTERBOX, &IResize::MODE_STRETCH, &IResize::MODE_CROP, &IResize::MODE_AUTO})
            m_resizeMethodControl->AddValue(*mode, Property("", *mode));
        info->hide();
    }

    if (!remembered.IsEmpty()) {
        m_resizeMethodControl->SetValue(remembered);
        ResizeMethodChanged();
    }
}

// The way back from the edits to the box: finds the entry that matches the size they now hold.
void SettingsWidgetVideoResize::ResizeValueChanged()
{
    const FrameSizeChoice current = CurrentFrameSize();
    if (current.kind == FrameSizeChoice::Nothing)
        return;

    const long long width = Dimension(WIDTH_TAG);
    const long long height = Dimension(HEIGHT_TAG);
    if (current.kind != FrameSizeChoice::Mode) {
        // Goes through the registered control so that ModeSetValue() can replace this unnamed node
        // by the host's node of the same size.
        GetControl(FRAME_SIZE_TAG)->SetValue(SizeNodeOf("", width, height));
        return;
    }
    // For a fitting choice the size is a limit and does not change the choice; the input-following
    // modes have no size to match.
    if (current.mode != FRAME_SIZE_CUSTOM_WITH_VALUE && current.mode != IResize::FRAME_SIZE_CUSTOM)
        return;

    const auto standard = std::find_if(FramesizeValue.begin(), FramesizeValue.end(), [&](const FrameSize& size) {
        return size.width == width && size.height == height;
    });
    // Changing 1280 x 720 to 1281 x 720 matches no row, so the box moves to "Custom...".
    if (standard == FramesizeValue.end()) {
        GetControl(FRAME_SIZE_TAG)->SetValue(Property("", IResize::FRAME_SIZE_CUSTOM));
        return;
    }
    const int row = static_cast<int>(standard - FramesizeValue.begin());
    // Rows are compared, not indexes: if the box holds the table more than once, the selected copy
    // stays selected instead of giving way to the first one.
    if (current.mode == FRAME_SIZE_CUSTOM_WITH_VALUE && StandardRow(m_ui->frameSizeBox->currentIndex()) == row)
        return;
    if (const int index = StandardIndex(row); index >= 0)
        m_ui->frameSizeBox->setCurrentIndex(index);
}

// Updates the pair of preview pictures. A mode that follows the input shows the original twice;
// without a selected method both pictures stay as they are.
void SettingsWidgetVideoResize::ResizeMethodChanged()
{
    const FrameSizeChoice current = CurrentFrameSize();
    if (current.kind == FrameSizeChoice::Nothing)
        return;

    const QString before = IMAGE_PATH.arg(QStringLiteral("original"));
    QString after = before;
    if (current.kind != FrameSizeChoice::Mode || !FollowsInputSize(current.mode)) {
        const Property mode = m_resizeMethodControl->GetValue();
        if (mode.IsEmpty())
            return;
        after = IMAGE_PATH.arg(QString::fromStdString(Core::PropertyValueToString(mode)));
    }
    m_ui->image1->setPixmap(QPixmap(before));
    m_ui->image2->setPixmap(QPixmap(after));
    m_ui->image1->adjustSize();
    m_ui->image2->adjustSize();
}

void SettingsWidgetVideoResize::syncSize(QLineEdit* source, const std::string& sourceTag, const std::string& targetTag,
                                         long long numerator, long long denominator)
{
    // Input that the edit does not accept yet, such as a number still being typed, leaves the
    // other edit alone.
    if (!source->hasAcceptableInput() || !m_ui->keepRatioCheckBox->isChecked() || !m_syncEnabled)
        return;

    // Both factors fit in an int, so the exact product fits in 64 bits.
    const long long value = SaturateToInt(Dimension(sourceTag));
    if (const Conf::ConsumerPtr target = GetControl(targetTag)) {
        // Keeps the target's slot from scaling back. At 1920:1080 a typed width of 853 gives 853 *
        // 1080 / 1920 = 479, rounded down; applied in reverse, 479 would turn the typed width into
        // 851.
        const QScopedValueRollback guard(m_syncEnabled, false);
        target->SetValue(Property("", value * numerator / denominator));
    }
}

void SettingsWidgetVideoResize::ShowSize(long long width, long long height)
{
    // Keeps the edits' slots from acting between the two calls: going from 1920 x 1080 to 640 x
    // 480, they could see 640 x 1080 and switch to custom. The rollback restores the former value,
    // so a load that is under way stays marked as one.
    const QScopedValueRollback loading(m_loading, true);
    GetControl(WIDTH_TAG)->SetValue(Property("", width));
    GetControl(HEIGHT_TAG)->SetValue(Property("", height));
}

// Text that is no whole number reads as 0, as does a value of another type; 0 matches no standard
// size.
long long SettingsWidgetVideoResize::Dimension(const std::string& tag)
{
    // An edit that was never given a number holds text, or nothing.
    const Property value = GetControl(tag)->GetValue();
    if (value.GetType() == PropertyTypes::Int64)
        return value.GetInt64();
    if (value.GetType() == PropertyTypes::String)
        return QString::fromStdString(value.GetString()).toLongLong();
    return 0;
}

// Counts the standard entries directly above the index, which must itself be a standard entry. At
// index 8 those are 7 and 6, so the row is 2, or 1280 x 720. The remainder keeps the result inside
// the table when copies of it adjoin: 13 entries above give row 0 again.
int SettingsWidgetVideoResize::StandardRow(int index) const
{
    // The standard entries stand together in table order, however often the list was appended.
    int row = 0;
    while (index - row > 0 && IsStandardEntry(index - row - 1))
        ++row;
    return row % static_cast<int>(FramesizeValue.size());
}

// The inverse of StandardRow(), counted from the first standard entry. It gives -1 if the box has
// none or the row lies beyond them, and the caller then leaves the selection alone.
int SettingsWidgetVideoResize::StandardIndex(int row) const
{
    for (int first = 0; first < m_ui->frameSizeBox->count(); ++first) {
        if (IsStandardEntry(first))
            return IsStandardEntry(first + row) ? first + row : -1;
    }
    return -1;
}

bool SettingsWidgetVideoResize::IsStandardEntry(int index) const
{
    // An index outside the box gives an invalid QVariant, which is not a string, so callers may
    // probe past either end.
    const QVariant data = m_ui->frameSizeBox->itemData(index);
    return data.type() == QVariant::String && data.toString() == QString::fromStdString(FRAME_SIZE_CUSTOM_WITH_VALUE);
}

// Gives the first node of that size, or null. The pointer leads into m_sizeNodes and is good only
// until the next ModeCommit() refills it.
const Property* SettingsWidgetVideoResize::SizeNode(long long width, long long height) const
{
    const auto node = std::find_if(m_sizeNodes.begin(), m_sizeNodes.end(), [&](const Property& offered) {
        return offered[IFormatCodecVideo::TAG_WIDTH].GetInt64() == width
               && offered[IFormatCodecVideo::TAG_HEIGHT].GetInt64() == height;
    });
    return node != m_sizeNodes.end() ? &*node : nullptr;
}

} // namespace Zelnor::Gui
