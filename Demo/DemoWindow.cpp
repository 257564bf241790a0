/*
 * Builds the demo's main window around one current preset, m_current, which the name label and the
 * read-only text mirror. A pick in the drop-down browser and the modal preset dialog both end in
 * SetCurrentPreset(), which updates the preset and both views together. The captions panel takes a
 * separate path: the set-up frame calls back through the sink interface on reset, apply and
 * cancel, and those handlers leave the preset alone. The sink is registered in the constructor and
 * unregistered in the destructor.
 */
#include "DemoWindow.h"

#include <Gui/Tevrin/EffectGuiCaptions.h>
#include <Gui/Tevrin/EffectSetupWidget.h>
#include <Gui/Tevrin/PresetDialog.h>
#include <Gui/Tevrin/PresetTreeWidget.h>
#include <Gui/Tevrin/PropertyUtils.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <glog/logging.h>

namespace Zelnor::Demo {

DemoWindow::DemoWindow(ClientAPI::PresetStoragePtr storage, bool debugMode)
    : m_storage(std::move(storage))
    , m_debugMode(debugMode)
    , m_presetName(new QLabel)
    , m_chooseButton(new QToolButton)
    , m_presetData(new QPlainTextEdit)
    , m_browser(new Gui::PresetTreeWidget(this))
    , m_setupFrame(new Gui::EffectSetupWidget(nullptr))
{
    setWindowTitle(tr("Tevrin demo"));
    setObjectName(QStringLiteral("demoWindow"));

    m_presetName->setObjectName(QStringLiteral("presetName"));
    // Plain text, so that markup characters in a preset's name appear as typed instead of being
    // rendered.
    m_presetName->setTextFormat(Qt::PlainText);
    m_chooseButton->setObjectName(QStringLiteral("chooseButton"));
    m_chooseButton->setText(tr("&Choose…"));
    auto* editButton = new QPushButton(tr("&Edit…"));
    editButton->setObjectName(QStringLiteral("editButton"));
    auto* captionsButton = new QPushButton(tr("Ca&ptions…"));
    captionsButton->setObjectName(QStringLiteral("captionsButton"));

    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(m_presetName, 1);
    presetRow->addWidget(m_chooseButton);
    presetRow->addWidget(editButton);
    presetRow->addWidget(captionsButton);

    m_presetData->setObjectName(QStringLiteral("presetData"));
    m_presetData->setReadOnly(true);
    m_presetData->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(presetRow);
    layout->addWidget(new QLabel(tr("The preset as it is stored:")));
    layout->addWidget(m_presetData, 1);
    // The frame was made without a parent; adding it to this layout makes it a child of the
    // central widget, which then owns it.
    layout->addWidget(m_setupFrame);
    setCentralWidget(central);
    resize(640, 560);

    // The browser drops down below the button that opens it, and closes itself on a pick. A window of its
    // own, it stays hidden until then; hiding it here would refuse a pick in the moment after the start, as
    // the browser refuses to show again right after it closed.
    m_browser->setObjectName(QStringLiteral("presetBrowser"));
    // Popup makes the browser a top-level window, while this window stays its parent and owner.
    m_browser->setWindowFlags(Qt::Popup);
    m_browser->Initialize(m_storage);

    m_captions = Gui::EffectGuiCaptions::CreateSettingsWidget(m_setupFrame);
    m_setupFrame->SetEffectWidget(m_captions);
    m_setupFrame->RegisterSink(this);
    // Without this the frame would appear together with the main window, since showing a parent
    // shows its children.
    m_setupFrame->hide();

    auto* quit = new QAction(tr("Quit"), this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);

    connect(m_chooseButton, &QToolButton::clicked, this, &DemoWindow::ShowBrowser);
    connect(editButton, &QPushButton::clicked, this, &DemoWindow::EditPreset);
    connect(captionsButton, &QPushButton::clicked, m_setupFrame, [this] { m_setupFrame->show(); });
    connect(m_browser, qOverload<std::string>(&Gui::PresetTreeWidget::PresetSelected), this,
            &DemoWindow::OnPresetPicked);

    const Conf::PresetList& presets = m_storage->GetPresets();
    SetCurrentPreset(presets.empty() ? nullptr : presets.front());
}

DemoWindow::~DemoWindow()
{
    // The frame is a child widget, deleted only later by the base class destructor, so the pointer
    // is still valid here.
    m_setupFrame->UnregisterSink(this);
}

void DemoWindow::OnPresetPicked(const std::string& presetId)
{
    m_browser->AddPresetToLastUsedHistory(presetId);
    // An id for which the storage returns null leaves the current preset as it was, though the id
    // has entered the history by then.
    if (const Conf::PresetPtr preset = m_storage->GetPreset(presetId))
        SetCurrentPreset(preset);
}

void DemoWindow::ShowBrowser()
{
    // Lines up the browser's right edge with the button's and puts its top at the button's lower
    // edge. With the button's lower right corner at (580, 130) on the screen and a browser 300
    // wide, it moves to (280, 130).
    m_browser->move(m_chooseButton->mapToGlobal(QPoint(m_chooseButton->width(), m_chooseButton->height()))
                    - QPoint(m_browser->width(), 0));
    m_browser->show();
}

void DemoWindow::EditPreset()
{
    Gui::PresetDialog dialog(m_storage, m_storage->GetPresets(), m_current, m_debugMode, this);
    // A shortcut of the host's own for the dialog's Save as.
    if (auto* saveAs = dialog.findChild<QAbstractButton*>(QStringLiteral("saveAsButton")))
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &dialog), &QShortcut::activated, saveAs,
                &QAbstractButton::click);
    // Blocks until the dialog closes. The return code is not used: GetConvertationPreset() tells
    // whether there is a result, and null keeps the current preset.
    dialog.exec();
    if (const Conf::PresetPtr result = dialog.GetConvertationPreset()) {
        m_browser->AddPresetToLastUsedHistory(result->GetId());
        SetCurrentPreset(result);
    }
}

void DemoWindow::OnReset()
{
    m_captions->SetData(Core::Property("", std::string()));
}

void DemoWindow::OnApply()
{
    const Core::Property caption = m_captions->GetData();
    statusBar()->showMessage(tr("Caption: %1").arg(QString::fromStdString(Core::PropertyValueToString(caption))));
}

void DemoWindow::OnCancel()
{
    m_setupFrame->hide();
}

void DemoWindow::SetCurrentPreset(Conf::PresetPtr preset)
{
    // Set first, as all that follows reads m_current. Null is a valid state, shown as "No preset"
    // with an empty text.
    m_current = std::move(preset);
    if (m_current)
        LOG(INFO) << "The current preset is " << m_current->GetId() << ": " << m_current->GetName();
    m_presetName->setText(m_current ? QString::fromStdString(m_storage->LocalizedName(m_current)) : tr("No preset"));
    m_presetData->setPlainText(m_current ? QString::fromStdString(Gui::Serialized(m_current->GetData())) : QString());
}

} // namespace Zelnor::Demo
