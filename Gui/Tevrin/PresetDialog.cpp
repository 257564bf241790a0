#include "PresetDialog.h"

#include "CodecSelectionDialog.h"
#include "Logging.h"
#include "PresetDialogCommon.h"
#include "PropertyUtils.h"
#include "Settings.h"
#include "SettingsWidgetFormatDvd.h"
#include "Tevrin.h"
#include "WellFormedPreset.h"
#include "ui_PresetDialog.h"

#include <App/Application.h>
#include <Conf/IFormatFile.h>
#include <Core/Localization.h>

#include <QAbstractListModel>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTextEdit>

namespace Zelnor::Gui {

using Conf::IFormatFile;
using Conf::IPreset;
using Core::Property;

namespace {

/// Whether a field of text has text selected; nothing for a widget that is no field of text.
std::optional<bool> SelectionIn(const QObject* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->hasSelectedText();
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        return edit->textCursor().hasSelection();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
        return edit->textCursor().hasSelection();
    return std::nullopt;
}

/// The first stream node of that type, or null.
const Property* FirstStreamOfType(const Property& format, const std::string& type)
{
    const auto streams = format.FindChild(IPreset::KEY_STREAMS);
    if (streams == format.end())
        return nullptr;
    for (const Property& stream : *streams) {
        if (TextAt(stream, IPreset::KEY_TYPE_ID) == type)
            return &stream;
    }
    return nullptr;
}

/// The preset box's entries: the presets' names as they stood when the box was filled, each with its position
/// in the dialog's list as its data. A list of names fills in one step, where a box's own items are one object
/// each.
class PresetNames final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    /// Empties the box, then gives it \a names: the box makes the first one current.
    void SetNames(QStringList names)
    {
        if (!m_names.isEmpty()) {
            beginRemoveRows(QModelIndex(), 0, m_names.size() - 1);
            m_names.clear();
            endRemoveRows();
        }
        if (names.isEmpty())
            return;
        beginInsertRows(QModelIndex(), 0, names.size() - 1);
        m_names = std::move(names);
        endInsertRows();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_names.size(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_names.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_names.at(index.row());
        if (role == Qt::UserRole)
            return index.row();
        return {};
    }

private:
    QStringList m_names;
};

/// The presets of \a offered, without the null entries, which are logged.
Conf::PresetList WithoutNulls(const Conf::PresetList& offered)
{
    Conf::PresetList presets;
    presets.reserve(offered.size());
    for (std::size_t i = 0; i < offered.size(); ++i) {
        if (offered[i])
            presets.push_back(offered[i]);
        else
            LOG(ERROR) << "The preset list holds no preset at position " << i << "; the dialog leaves it out.";
    }
    return presets;
}

/// The storage's answer to \a ask about \a preset, or the preset's own name, with an ERROR, when the storage
/// fails to answer: a preset is shown, and loaded, whatever the storage can say about it.
template <class Ask>
std::string NameOr(const Conf::IPreset& preset, Ask&& ask)
{
    try {
        return ask();
    } catch (...) {
        LOG(ERROR) << "The storage has no name for preset [" << preset.GetId()
                   << "]: " << boost::current_exception_diagnostic_information();
        return preset.GetName();
    }
}

/// How many characters wide the preset box is: about the longest name of the built-in presets, in as
/// many pixels as when the box measured them.
constexpr int PRESET_BOX_LENGTH = 23;

} // namespace

PresetDialog::PresetDialog(ClientAPI::PresetStoragePtr storage, const Conf::PresetList& presets,
                           Conf::PresetPtr initialPreset, bool debugMode, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_PresetDialog>())
    , m_debugMode(debugMode)
    , m_presets(WithoutNulls(presets))
    , m_initialPreset(std::move(initialPreset))
    , m_settings(App::Application::Instance().GetSettings())
    , m_presetStorage(std::move(storage))
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->exportButton->hide();
    m_ui->importButton->hide();
    m_ui->advancedButton->setChecked(m_settings->GetBool(Settings::showAdvancedSettings, false));
    if (!m_debugMode)
        m_ui->debugPanel->hide();
    // Sized by its names, the box would measure every one of them when it is first shown.
    m_ui->presetBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_ui->presetBox->setMinimumContentsLength(PRESET_BOX_LENGTH);
    m_ui->presetBox->setModel(new PresetNames(m_ui->presetBox));

    QTabWidget* tabs = m_ui->mediaDataWidget;
    for (int i = 0; i < tabs->count(); ++i)
        m_tabs.push_back({tabs->tabText(i), tabs->widget(i), nullptr, nullptr});
    // The preset box and the other controls would take the key for themselves; fields of text keep it.
    auto* copy = new QShortcut(QKeySequence::Copy, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &PresetDialog::CopyPresetNameToClipboard);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        if (SelectionIn(now).has_value() && isAncestorOf(now))
            now->installEventFilter(this);
    });

    // The dialog is as high as the tab that it shows, not as its highest tab.
    connect(tabs, &QTabWidget::currentChanged, this, &PresetDialog::FitHeight);

    const auto addChooser = [this](Stream& stream, const std::string& type, const std::string& codecKey,
                                   QLayout* codecLayout, QBoxLayout* selectLayout) {
        SettingsWidgetPtr chooser = new CodecSelectionDialog(codecKey, MESSAGE_DOMAIN, this);
        stream.Bind(type, this, m_ui.get(), codecLayout, m_ui->advancedButton, *chooser);
        selectLayout->insertWidget(0, chooser->GetWidgetPtr());
        return chooser;
    };
    m_audioChooser = addChooser(m_audio, IPreset::STREAM_TYPE_AUDIO, IPreset::KEY_FILTER_AUDIO_CODEC,
                                m_ui->audioCodecLayout, m_ui->audioCodecSelectLayout);
    m_videoChooser = addChooser(m_video, IPreset::STREAM_TYPE_VIDEO, IPreset::KEY_FILTER_VIDEO_CODEC,
                                m_ui->videoCodecLayout, m_ui->videoCodecSelectLayout);
    for (TabsData& tab : m_tabs) {
        tab.codecWidget = tab.page == m_ui->videoTab   ? m_videoChooser->GetWidgetPtr()
                          : tab.page == m_ui->audioTab ? m_audioChooser->GetWidgetPtr()
                                                       : nullptr;
    }

    FillPresetsComboBox(m_initialPreset ? m_initialPreset->GetId() : std::string());

    if (QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setProperty("SubStyle", QStringLiteral("Ok"));
    if (QPushButton* cancel = m_ui->buttonBox->button(QDialogButtonBox::Cancel))
        cancel->setProperty("SubStyle", QStringLiteral("Cancel"));
}

PresetDialog::~PresetDialog() = default;

std::uint32_t PresetDialog::Release() const
{
    const std::uint32_t left = m_refCount.ReleaseImpl();
    if (left == 0)
        delete this;
    return left;
}

Conf::PresetPtr PresetDialog::GetConvertationPreset() const
{
    return m_resultPreset;
}

void PresetDialog::FillPresetsComboBox(const std::string& presetId)
{
    QStringList names;
    names.reserve(static_cast<int>(m_presets.size()));
    int selected = 0;
    for (int i = 0; i < static_cast<int>(m_presets.size()); ++i) {
        const Conf::PresetPtr& preset = m_presets[i];
        const std::string name = m_presetStorage
                                     ? NameOr(*preset, [&] { return m_presetStorage->LocalizedName(preset); })
                                     : preset->GetName();
        names.append(QString::fromStdString(name));
        if (!presetId.empty() && preset->GetId() == presetId)
            selected = i;
    }
    // The first entry loads at once, as the box makes it current; selecting another then loads that one.
    QComboBox* box = m_ui->presetBox;
    static_cast<PresetNames*>(box->model())->SetNames(std::move(names));
    if (box->count() > 0)
        box->setCurrentIndex(selected);
}

void PresetDialog::onPresetBoxCurrentIndexChanged(int index)
{
    if (index < 0)
        return;
    const int i = m_ui->presetBox->itemData(index).toInt();
    if (i < 0 || i >= static_cast<int>(m_presets.size()))
        return;

    const Conf::PresetPtr preset = m_presets[i];
    m_currentIsUserPreset = preset->HasTag(IPreset::KEY_USER_PRESET);
    LOG(INFO) << "Loading preset [" << preset->GetId() << "].";
    {
        QScopedValueRollback loading(m_loading, true);
        setUpdatesEnabled(false);
        const auto updates = qScopeGuard([this] { setUpdatesEnabled(true); });
        Reset(preset);
    }
    FitHeight();
    LOG(INFO) << "Preset [" << preset->GetId() << "] is loaded.";
    google::FlushLogFiles(google::GLOG_INFO);

    m_ui->deleteButton->setEnabled(m_currentIsUserPreset);
    // A copy that had to differ from the preset to be shown is kept as shown, never as the preset itself.
    m_modified = m_editPreset && ShowsOtherSettings(*preset);
}

/// Whether the editable copy holds other settings than \a preset: loading it had to make it well formed, or a
/// control could not show a value as the preset holds it. What a format widget prescribes, whatever the
/// preset holds, is its own design, not a change of that kind, so long as what the preset holds there is well
/// formed: a value there that the rules refuse is never kept. A copy that holds the preset's very settings
/// holds no other, whatever the load mended on the way to what the widgets prescribe. The serialized forms are
/// compared, in which a value that is not a number equals itself.
bool PresetDialog::ShowsOtherSettings(const Conf::IPreset& preset) const
{
    const std::string shown = Serialized(m_editPreset->GetFormat());
    Property loaded = preset.GetFormat();
    if (Serialized(loaded) == shown)
        return false;
    if (m_formatMended)
        return true;
    if (dynamic_cast<const SettingsWidgetFormatDvd*>(m_formatWidget.get()))
        loaded = SettingsWidgetFormatDvd::Prescribed(loaded);
    return Serialized(loaded) != shown;
}

void PresetDialog::Reset(const Conf::PresetPtr& preset)
{
    m_formatConstraints.clear();
    // From here on no edit reaches the copy of the preset loaded before.
    m_editPreset.reset();
    m_formatMended = false;
    try {
        m_audio.Reset();
        m_video.Reset();
        if (m_debugMode)
            m_ui->initialData->setPlainText(QString::fromStdString(Serialized(preset->GetData())));

        // The widgets get only values that they can show as they are, and so keep what they show.
        const Property format = WellFormedFormat(preset->GetFormat());
        m_formatMended = Serialized(format) != Serialized(preset->GetFormat());
        m_editPreset = Conf::Preset::Create(preset->GetData());
        m_editPreset->SetName(m_presetStorage ? NameOr(*preset, [&] { return m_presetStorage->UserPresetName(preset); })
                                              : preset->GetName());
        m_editPreset->SetFormat(format);

        ResetFormatWidget(format);
        ResetStreamWidgets(format);
        UpdateCurrentPreset();
        setWindowTitle(tr("%1 Settings").arg(QString::fromStdString(preset->GetExtension()).toUpper()));
    } catch (const Exception& error) {
        LOG(ERROR) << boost::diagnostic_information(error);
    }
}

void PresetDialog::ResetFormatWidget(const Property& format)
{
    if (m_formatWidget) {
        if (QWidget* widget = m_formatWidget->GetWidgetPtr())
            m_ui->formatLayout->removeWidget(widget);
        m_formatWidget.reset();
    }

    boost::intrusive_ptr<IUiHelperFormat> helper;
    Conf::DataHelperPtr dataHelper;
    try {
        const std::string container = TextAt(format, IFormatFile::TAG_CONTAINER);
        helper = CreateUiHelperFormat(container, MESSAGE_DOMAIN);
        if (helper)
            dataHelper = CreateDataHelperAuto(IPreset::KEY_FORMAT, container);
        if (dataHelper)
            dataHelper->GetConstraints(m_formatConstraints);
    } catch (const Exception&) {
        // A container without settings widget.
        return;
    }
    if (!helper || !dataHelper || !helper->HasSettings())
        return;

    m_formatWidget = helper->GetSettingsFormatWidget();
    QWidget* widget = m_formatWidget ? m_formatWidget->GetWidgetPtr() : nullptr;
    if (!widget)
        return;
    try {
        m_formatWidget->SetConstraints(m_formatConstraints);
        m_formatWidget->SetData(format);
    } catch (const Exception& error) {
        // Without it the format node stays as the preset has it, and the streams still load.
        LOG(ERROR) << boost::diagnostic_information(error);
        m_formatWidget.reset();
        return;
    }
    m_formatWidget->AddNotificationSink(this);
    m_formatWidget->AddFormatNotificationSink(this);
    m_ui->formatLayout->addWidget(widget);
    FollowAdvancedToggle(m_ui->advancedButton, widget);
}

/// Shows a tab for each stream type that the container takes and the preset has, and hands each Stream
/// the preset's first node of its type.
void PresetDialog::ResetStreamWidgets(const Property& format)
{
    QTabWidget* tabs = m_ui->mediaDataWidget;
    const int previousTab = tabs->currentIndex();
    tabs->clear();

    const std::string container = TextAt(format, IFormatFile::TAG_CONTAINER);
    if (container == IFormatFile::FORMAT_DVD) {
        // The format widget edits the streams itself.
        tabs->hide();
        return;
    }
    tabs->show();
    const Conf::DataHelperPtr helper = CreateDataHelperAuto(IPreset::KEY_FORMAT, container);
    if (!helper)
        return;
    helper->GetConstraints(m_formatConstraints);

    const Conf::ConsumerPtr allowedCodecs = Conf::FakeConstraintConsumer::Create();
    std::vector<const Property*> nodes;
    for (TabsData& tab : m_tabs) {
        const bool isVideo = tab.page == m_ui->videoTab;
        const std::string& type = isVideo ? IPreset::STREAM_TYPE_VIDEO : IPreset::STREAM_TYPE_AUDIO;
        const auto codecs = m_formatConstraints.find(PresetPaths::CodecConstraintKey(type));
        const Property* node = FirstStreamOfType(format, type);
        if (codecs == m_formatConstraints.end() || !node)
            continue;

        codecs->second->Apply(allowedCodecs);
        tabs->addTab(tab.page, tab.title);
        tab.stream = isVideo ? &m_video : &m_audio;
        tab.stream->SetDataHelperFormat(helper);
        nodes.push_back(node);
    }
    if (previousTab != -1 && previousTab < tabs->count())
        tabs->setCurrentIndex(previousTab);

    CustomizeTabs(allowedCodecs->GetValue());
    for (const Property* node : nodes)
        InitStreamUI(*node);
}

/// A lone tab whose container takes a single codec is named after it, and needs no chooser.
void PresetDialog::CustomizeTabs(const Property& codecs)
{
    for (const TabsData& tab : m_tabs) {
        if (tab.codecWidget)
            tab.codecWidget->show();
    }
    m_ui->line_2->show();
    m_ui->line_4->show();

    QTabWidget* tabs = m_ui->mediaDataWidget;
    if (tabs->count() != 1)
        return;
    const auto lone =
        std::find_if(m_tabs.begin(), m_tabs.end(), [tabs](const TabsData& tab) { return tab.page == tabs->widget(0); });

    std::vector<std::string> ids;
    for (const Property& codec : codecs) {
        const std::string id = Core::PropertyValueToString(codec);
        if (id != Conf::IFormatCodec::CODEC_ID_AUTO)
            ids.push_back(id);
    }
    if (lone == m_tabs.end() || ids.size() != 1)
        return;

    tabs->setTabText(0,
                     QString::fromStdString(Core::GetLocalizationManagerForDomain(MESSAGE_DOMAIN).Translate(ids[0])));
    if (lone->codecWidget) {
        lone->codecWidget->hide();
        m_ui->line_2->hide();
        m_ui->line_4->hide();
    }
}

void PresetDialog::InitStreamUI(const Property& stream)
{
    const std::string typeId = TextAt(stream, IPreset::KEY_TYPE_ID);
    // One stream that fails to load keeps neither the other stream nor the rest of the load from loading.
    try {
        if (typeId == IPreset::STREAM_TYPE_AUDIO)
            m_audio.ResetUI(stream);
        else if (typeId == IPreset::STREAM_TYPE_VIDEO)
            m_video.ResetUI(stream);
        else
            LOG(INFO) << "Unknown stream type.";
    } catch (const Exception& error) {
        LOG(ERROR) << boost::diagnostic_information(error);
    }
    UpdateAdvancedButton();
}

void PresetDialog::UpdateAdvancedButton()
{
    bool exists = false;
    if (m_formatWidget && m_formatWidget->GetWidgetPtr() && HasAdvancedSettings(m_formatWidget->GetWidgetPtr())) {
        exists = true;
    } else if (QWidget* page = m_ui->mediaDataWidget->currentWidget()) {
        for (const TabsData& tab : m_tabs) {
            if (tab.page == page && tab.stream)
                exists = tab.stream->AdvancedSettingsExists();
        }
    }
    m_ui->advancedButton->setVisible(exists);
}

/// Makes the dialog as high as its content once the widgets just added or hidden have been laid out:
/// a widget that joins a shown layout is shown only from the event loop.
void PresetDialog::FitHeight()
{
    if (std::exchange(m_fitPending, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fitPending = false;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            FitTabsToShownPage();
            adjustSize();
        },
        Qt::QueuedConnection);
}

void PresetDialog::FitTabsToShownPage()
{
    // A tab widget asks for the height of its highest page; the shown page is what the user reads.
    QTabWidget* tabs = m_ui->mediaDataWidget;
    tabs->setMaximumHeight(QWIDGETSIZE_MAX);
    const QWidget* shown = tabs->currentWidget();
    if (!shown)
        return;
    int highest = 0;
    for (int i = 0; i < tabs->count(); ++i)
        highest = std::max(highest, tabs->widget(i)->sizeHint().height());
    tabs->setMaximumHeight(tabs->sizeHint().height() - highest + shown->sizeHint().height());
}

void PresetDialog::onCancelButtonClicked()
{
    m_resultPreset = m_initialPreset;
    reject();
}

void PresetDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onOkButtonClicked();
        event->accept();
        return;
    case Qt::Key_Escape:
        onCancelButtonClicked();
        event->accept();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

/// A field of text copies its selection, also one that is read only and so would not claim the key;
/// without a selection it leaves the key to the dialog's copy of the name.
bool PresetDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (const std::optional<bool> selected = SelectionIn(watched)) {
            event->setAccepted(*selected);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PresetDialog::CopyPresetNameToClipboard()
{
    QGuiApplication::clipboard()->setText(m_ui->presetBox->currentText(), QClipboard::Clipboard);
}

void PresetDialog::onPresetCustomMenuRequested(const QPoint& point)
{
    QMenu menu;
    menu.addAction(tr("Copy preset name"));
    if (menu.exec(m_ui->presetBox->mapToGlobal(point)))
        CopyPresetNameToClipboard();
}

void PresetDialog::onAdvancedButtonToggled(bool state)
{
    m_settings->SetBool(Settings::showAdvancedSettings, state);
    ShowAdvancedText();
    FitHeight();
}

void PresetDialog::ShowAdvancedText()
{
    m_ui->advancedButton->setText(m_ui->advancedButton->isChecked() ? tr("Hide Advanced") : tr("Show Advanced"));
}

void PresetDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    RetranslateTabTitles();
    ShowAdvancedText();
    RePolishWidgets();
}

/// Retranslates the form. The form names only the tabs that it holds, so the others join it for that while,
/// and a tab that a preset named after its codec keeps that name.
void PresetDialog::RetranslateTabTitles()
{
    QTabWidget* tabs = m_ui->mediaDataWidget;
    const QSignalBlocker quiet(tabs);
    std::vector<std::pair<QWidget*, QString>> codecTitles;
    std::vector<QWidget*> added;
    for (const TabsData& tab : m_tabs) {
        const int index = tabs->indexOf(tab.page);
        if (index < 0) {
            tabs->addTab(tab.page, tab.title);
            added.push_back(tab.page);
        } else if (tabs->tabText(index) != tab.title) {
            codecTitles.emplace_back(tab.page, tabs->tabText(index));
        }
    }

    m_ui->retranslateUi(this);
    for (TabsData& tab : m_tabs)
        tab.title = tabs->tabText(tabs->indexOf(tab.page));
    for (QWidget* page : added)
        tabs->removeTab(tabs->indexOf(page));
    for (const auto& [page, title] : codecTitles)
        tabs->setTabText(tabs->indexOf(page), title);
}

void PresetDialog::RePolishWidgets() const
{
    for (QWidget* widget : findChildren<QWidget*>()) {
        style()->unpolish(widget);
        style()->polish(widget);
    }
}

void PresetDialog::showEvent(QShowEvent* event)
{
    RePolishWidgets();
    QWidget::showEvent(event); // NOLINT(bugprone-parent-virtual-call): not placed over the parent
    FitHeight();
}

} // namespace Zelnor::Gui
