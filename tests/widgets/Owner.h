#pragma once

#include <support/Rules.h>
#include <support/Support.h>

#include <Conf/IDataHelper.h>
#include <Conf/IFormatCodec.h>
#include <Conf/IPreset.h>

#include <QVBoxLayout>

namespace Zelnor::Test {

/// The constraints of the data helper of \a key and \a id.
Conf::ConstraintMap ConstraintsOf(const std::string& key, const std::string& id);
Property DefaultsOf(const std::string& key, const std::string& id);

/// \a data with every setting that a constraint offers changed to another allowed value: the last of a
/// list, the top of a range.
Property Varied(Property data, const Conf::ConstraintMap& constraints);

/// Drives a settings widget as the preset dialog does: it reads the whole tree back at every notification.
class Owner : public RecordingSink
{
public:
    explicit Owner(Gui::ISettingsWidget& widget);
    ~Owner() override;

    /// Reloads the widget: ResetControls(), SetConstraints(), SetData().
    void Load(const Conf::ConstraintMap& constraints, const Property& data);

    /// What the last read gave.
    Property last{""};

private:
    Gui::ISettingsWidget& m_widget;
};

} // namespace Zelnor::Test

namespace Zelnor::Test {

/// Expects every value of \a expected at the same path in \a actual.
void ExpectHolds(const Property& actual, const Property& expected, const std::string& path = {});

/// The codec nodes of the built-in presets' streams for this codec key and codec.
std::vector<Property> BuiltInCodecNodes(const std::string& codecKey, const std::string& codecId);

} // namespace Zelnor::Test

namespace Zelnor::Test {

/// A window that holds \a content at the top of a layout, as an owner puts a settings widget, at its
/// least size.
class Window : public QWidget
{
public:
    explicit Window(QWidget& content);
    ~Window() override;

    /// Shows the window at its least size again, since what it holds may now need more.
    void Fit();

private:
    QWidget& m_content;
};

} // namespace Zelnor::Test
