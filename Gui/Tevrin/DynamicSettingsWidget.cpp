/*
 * Builds form rows at run time from property descriptions. AddControl() checks an entry, has
 * CreateControl() make the Qt control and register a property wrapper for it, and lays it out
 * beside its optional label. Each control gets a sink of its own that carries the parameter
 * identifier: a spin box made for "rate" turns a value change into Notify("rate"). Qt's
 * parent-child tree owns the controls and labels, while m_eventSinks owns the sinks, which are
 * destroyed and thereby disconnected first.
 */
#include "DynamicSettingsWidget.h"
#include "ui_DynamicSettingsWidget.h"

#include "Logging.h"
#include "PropertyCheckBox.h"
#include "PropertyComboBox.h"
#include "PropertyEditBox.h"
#include "PropertySlider.h"
#include "PropertySpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace Zelnor::Gui {

// The owner keeps this sink in m_eventSinks and so outlives it, which is what lets the sink hold a
// plain pointer.
ControlEventSink::ControlEventSink(SettingsWidgetImpl* owner, std::string parameterId)
    : m_owner(owner)
    , m_parameterId(std::move(parameterId))
{}

DynamicSettingsWidget::DynamicSettingsWidget(const std::string& localizationDomain, QWidget* parent)
    : SettingsWidget("", parent)
    , m_ui(std::make_unique<Ui_DynamicSettingsWidget>())
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    m_ui->setupUi(this);
}

DynamicSettingsWidget::~DynamicSettingsWidget() = default;

// The checks build on each other: the array, then the mandatory keys, then their types, and only
// then is a text read. A refused entry returns before anything is created, so it leaves no
// control, sink or row behind.
void DynamicSettingsWidget::AddControl(const Core::Property& entry)
{
    if (entry.GetType() != PropertyTypes::Array) {
        LOG(WARNING) << "Parameter '" << entry.GetName() << "' is not an array.";
        return;
    }
    if (!entry.ChildExists(KEY_PARAMETER_ID) || !entry.ChildExists(KEY_CONTROL_TYPE_ID)) {
        LOG(WARNING) << "Parameter '" << entry.GetName() << "' doesn't have all mandatory fields.";
        return;
    }
    // An identifier that names no setting below the root ("", "/", "//") would bind the control to the
    // whole tree, in place of every other setting.
    const auto isText = [&entry](const std::string& key) {
        // An absent key passes, since the label is optional; the two mandatory keys were found
        // above.
        return !entry.ChildExists(key) || entry[key].GetType() == PropertyTypes::String;
    };
    if (!isText(KEY_PARAMETER_ID) || !isText(KEY_CONTROL_TYPE_ID) || !isText(KEY_LABEL_LID)
        || entry[KEY_PARAMETER_ID].GetString().find_first_not_of(Core::Property::SEPARATOR) == std::string::npos) {
        LOG(WARNING) << "Parameter '" << entry.GetName()
                     << "' needs a parameter identifier that is a text naming a setting, and texts as its "
                        "control type and label.";
        return;
    }

    QWidget* control = CreateControl(entry[KEY_CONTROL_TYPE_ID].GetString(), entry[KEY_PARAMETER_ID].GetString());
    QLabel* label = nullptr;
    if (entry.ChildExists(KEY_LABEL_LID))
        label = new QLabel(QString::fromStdString(m_localization.Translate(entry[KEY_LABEL_LID].GetString())), this);

    // An unknown type leaves the control null: with a label the row then holds the label alone,
    // without one no row is added. A slider goes in as a layout, because a value label may share
    // its field.
    if (auto* slider = qobject_cast<QSlider*>(control))
        m_ui->layout->addRow(label, CreateSliderRow(slider, entry.ChildExists(CONTROL_SLIDER_LABEL_RIGHT)));
    else if (label || control)
        m_ui->layout->addRow(label, control);
}

// The connection is made before the caller wraps and registers the control, so this sink is told
// of a change ahead of slots connected later.
template <class QtControl, class Signal, class Slot>
QtControl* DynamicSettingsWidget::CreateNotifying(const std::string& id, Signal signal, Slot slot)
{
    auto* control = new QtControl(this);
    // Held by pointer, so that the sink keeps its address, which the connection needs, when the
    // vector grows.
    m_eventSinks.push_back(std::make_unique<ControlEventSink>(this, id));
    connect(control, signal, m_eventSinks.back().get(), slot);
    return control;
}

QWidget* DynamicSettingsWidget::CreateControl(const std::string& type, const std::string& id)
{
    using Sink = ControlEventSink;

    if (type == CONTROL_TYPE_COMBO) {
        auto* box = CreateNotifying<QComboBox>(id, qOverload<int>(&QComboBox::currentIndexChanged),
                                               &Sink::onComboCurrentIndexChanged);
        RegisterControl(id, PropertyComboBox::Create(box, m_localization.domain));
        return box;
    }
    if (type == CONTROL_TYPE_EDIT) {
        auto* edit = CreateNotifying<QLineEdit>(id, &QLineEdit::textChanged, &Sink::onEditTextChanged);
        RegisterControl(id, PropertyEditBox::Create(edit));
        return edit;
    }
    if (type == CONTROL_TYPE_SLIDER) {
        auto* slider = CreateNotifying<QSlider>(id, &QSlider::valueChanged, &Sink::onSliderValueChanged);
        // A QSlider built with a parent alone is vertical.
        slider->setOrientation(Qt::Horizontal);
        RegisterControl(id, PropertySlider::Create(slider));
        return slider;
    }
    if (type == CONTROL_TYPE_SPIN) {
        auto* spin = CreateNotifying<QSpinBox>(id, qOverload<int>(&QSpinBox::valueChanged), &Sink::onSpinValueChanged);
        RegisterControl(id, PropertySpinBox::Create(spin));
        return spin;
    }
    if (type == CONTROL_TYPE_CHECKBOX) {
        auto* box = CreateNotifying<QCheckBox>(id, &QCheckBox::stateChanged, &Sink::onCheckBoxValueChanged);
        RegisterControl(id, PropertyCheckBox::Create(box));
        return box;
    }
    return nullptr;
}

QLayout* DynamicSettingsWidget::CreateSliderRow(QSlider* slider, bool withValueLabel)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(slider);
    if (!withValueLabel)
        return row;

    slider->setMaximum(100);
    auto* label = new QLabel(QStringLiteral("100"), this);
    label->setMinimumWidth(label->width());
    // The connection below writes the label only when the value changes, so it needs a number to
    // start with.
    label->setNum(0);
    // The slider's own value, since a sink that was told first may have moved it again.
    connect(slider, &QSlider::valueChanged, label, [slider, label] { label->setNum(slider->value()); });
    row->addWidget(label);
    return row;
}

} // namespace Zelnor::Gui
