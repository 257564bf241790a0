/*
 * Gives tests their shared tools: access to presets and files, key input for widgets, a check of
 * the layout, and objects that act for as long as they live. The widget helpers depend on
 * ProcessEvents, which SettleLayout repeats until the geometry stops changing and
 * ExpectCleanLayout relies on before it measures. Log and OtherLanguage register themselves when
 * constructed and leave when destroyed, so their scope decides what they affect. A fatal assertion
 * in a helper ends only that helper, not the test that called it.
 */
#include "Support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>

// GoogleTest finds this by the namespace of the argument, so it has to stand beside QString in the
// global namespace.
void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

void Zelnor::Core::PrintTo(const Property& property, std::ostream* stream)
{
    *stream << Gui::Serialized(property);
}

namespace Zelnor::Test {

namespace {

// A null widget is no control, which lets callers pass the parent of a top-level window.
bool IsControl(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)
           || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget)
           || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

QRect RectIn(const QWidget& window, const QWidget* widget)
{
    return {widget->mapTo(&window, QPoint()), widget->size()};
}

/// The least size at which a control's content is whole.
QSize NeededSize(const QWidget* control)
{
    // A maximum size cuts a text just as a layout does.
    const bool showsText = qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control);
    // Controls other than labels and buttons may be held below their hint by a maximum size
    // without being reported.
    const QSize hint =
        showsText ? control->minimumSizeHint() : control->minimumSizeHint().boundedTo(control->maximumSize());
    const auto* box = qobject_cast<const QComboBox*>(control);
    if (!box)
        return hint;
    QStyleOptionComboBox option;
    option.initFrom(box);
    const int text =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    // What the frame and arrow take is the box's width less its edit field; the current text is
    // added to that. A box 120 wide with a field of 90 and a text of 100 needs 130.
    return {box->width() - text + box->fontMetrics().horizontalAdvance(box->currentText()), hint.height()};
}

} // namespace

Property Tree(const std::string& name, const std::string& json)
{
    // Both parts go into the JSON unescaped, so a text value has to bring its own quotes: rate and
    // 44100 give {"rate":44100}.
    return Gui::Deserialized("{\"" + name + "\":" + json + "}");
}

QString DataFolder()
{
    return App::Application::Instance().GetDataFolder();
}

ClientAPI::PresetStoragePtr OpenStorage()
{
    return StandIn::OpenPresetStorage(DataFolder());
}

Conf::PresetPtr BuiltIn(const std::string& id)
{
    for (const Conf::PresetPtr& preset : StandIn::BuiltInPresets().presets) {
        if (preset->GetId() == id)
            return preset;
    }
    throw std::runtime_error("No such preset: " + id);
}

Conf::EditablePresetPtr CopyOf(const Conf::PresetPtr& preset)
{
    return Conf::Preset::Create(preset->GetData());
}

namespace {

// A match is not searched further, so a node of the same name inside it is not listed separately.
void CollectNodes(const Property& tree, const std::string& name, std::vector<Property>& nodes)
{
    for (const Property& child : tree) {
        if (child.GetName() == name)
            nodes.push_back(child);
        else
            CollectNodes(child, name, nodes);
    }
}

} // namespace

std::vector<Property> BuiltInNodes(const std::string& name)
{
    std::vector<Property> nodes;
    for (const Conf::PresetPtr& preset : StandIn::BuiltInPresets().presets)
        CollectNodes(preset->GetData(), name, nodes);
    return nodes;
}

void WriteFile(const QString& path, const QByteArray& content)
{
    // Opening a file for writing does not create its folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // Fatal assertions need a function that returns void, so a failed open is recorded here and
    // the result is empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void ProcessEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    // processEvents leaves deferred deletions pending when no event loop runs, so they are sent
    // explicitly, after the events that may have requested them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Show(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

bool ShowOnceAllowed(QWidget& widget)
{
    // The widget is asked to show on every poll, as a refused request would not be repeated by
    // itself.
    return QTest::qWaitFor(
        [&widget] {
            widget.show();
            return widget.isVisible();
        },
        10000);
}

QStringList Items(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

void Choose(QComboBox* box, const QString& text)
{
    const int target = box->findText(text);
    ASSERT_GE(target, 0) << text.toStdString() << " is not among " << Items(box).join(" | ").toStdString();
    ASSERT_TRUE(box->isEnabled());

    QAbstractItemView* list = box->view();
    box->showPopup();
    // Home gives a known start whatever item was current, so the row index equals the number of
    // steps down.
    QTest::keyClick(list, Qt::Key_Home);
    for (int row = 0; row < target; ++row)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
}

void TypeOver(QLineEdit* edit, const QString& text)
{
    ASSERT_TRUE(edit->isEnabled());
    edit->setFocus();
    edit->selectAll();
    // Typing an empty text sends no keys, so the selected text has to be deleted explicitly.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

bool SettleLayout(const QWidget& window)
{
    const auto geometries = [&window] {
        std::vector<QRect> rects;
        for (const QWidget* widget : window.findChildren<QWidget*>())
            rects.push_back(widget->geometry());
        return rects;
    };
    // The first turn has nothing to compare with, so a window with child widgets needs at least
    // two turns. The short wait between turns lets timers run; 50 turns take at least a quarter of
    // a second.
    std::vector<QRect> before;
    for (int turn = 0; turn < 50; ++turn) {
        ProcessEvents();
        std::vector<QRect> after = geometries();
        if (after == before)
            return true;
        before = std::move(after);
        QTest::qWait(5);
    }
    return false;
}

void ExpectCleanLayout(QWidget& window, const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(SettleLayout(window)) << "the layout does not settle";
    if (qEnvironmentVariableIsSet("TEVRIN_SCREENSHOTS"))
        window.grab().save(QDir(qEnvironmentVariable("TEVRIN_SCREENSHOTS")).filePath(name + ".png"));

    QList<const QWidget*> seen;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Skips hidden and empty controls, those in other windows, and parts of another control,
        // such as the edit inside a spin box, which would otherwise count as lying over it.
        if (!IsControl(control) || !control->isVisible() || control->window() != window.window()
            || IsControl(control->parentWidget()) || control->size().isEmpty())
            continue;

        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_GE(control->width(), NeededSize(control).width());
        EXPECT_GE(control->height(), NeededSize(control).height());
        const QRect rect = RectIn(window, control);
        // Climbs through every ancestor up to and including the window, since any of them can clip
        // the control.
        for (const QWidget* frame = control->parentWidget(); frame != window.parentWidget();
             frame = frame->parentWidget())
            EXPECT_TRUE(RectIn(window, frame).contains(rect)) << "cut off by " << frame->objectName().toStdString();
        // Comparing only with controls already seen tests each pair once. Rectangles that merely
        // touch do not intersect.
        for (const QWidget* other : std::as_const(seen))
            EXPECT_FALSE(RectIn(window, other).intersects(rect)) << "lies over " << other->objectName().toStdString();
        seen << control;
    }
    // Without a control none of the checks above would have run, and a blank window would pass.
    EXPECT_FALSE(seen.isEmpty()) << "the window is blank";
}

ModalResponder::ModalResponder(int interval)
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_answering)
            return;
        // An answer may open another modal window, whose loop must still see this timer.
        m_answering = true;
        // The queued call runs after the timeout handler has returned, so the timer can fire again
        // inside a loop that Answer opens. The timer is its context, so a call still pending when
        // the timer is destroyed is dropped.
        QMetaObject::invokeMethod(
            &m_timer,
            [this, modal = QPointer<QWidget>(modal)] {
                // Cleared before the answer, because Answer may not return until a nested modal
                // window has been answered too. The guarded pointer is null if the window was
                // deleted while the call waited.
                m_answering = false;
                if (modal && modal == QApplication::activeModalWidget())
                    Answer(modal);
            },
            Qt::QueuedConnection);
    });
    m_timer.start(interval);
}

Log::Log()
{
    google::AddLogSink(this);
}

Log::~Log()
{
    // Runs before the members are destroyed, so no message reaches the lines after they are gone.
    google::RemoveLogSink(this);
}

void Log::send(google::LogSeverity severity, const char* /*fullFileName*/, const char* /*baseFileName*/, int /*line*/,
               const google::LogMessageTime& /*time*/, const char* message, std::size_t length)
{
    // The message is not null-terminated, so its length has to be passed along.
    m_lines.at(severity).emplace_back(message, length);
}

OtherLanguage::OtherLanguage()
{
    QCoreApplication::installTranslator(this);
    // Delivers the language change to the widgets, so their texts are new once the object exists;
    // the destructor does the same for the way back.
    ProcessEvents();
}

OtherLanguage::~OtherLanguage()
{
    QCoreApplication::removeTranslator(this);
    ProcessEvents();
}

QString OtherLanguage::translate(const char* context, const char* text, const char* /*disambiguation*/, int /*n*/) const
{
    // Qt's own texts, which include key names and the layout direction, stay as they are.
    if (*context == 'Q' || *text == '\0')
        return {};
    // Both places are filled in one call, so a %1 in the text itself survives for the caller's own
    // arg: "%1 files" in the context Dialog gives "[Dialog] %1 files".
    return QString("[%1] %2").arg(context, text);
}

} // namespace Zelnor::Test
