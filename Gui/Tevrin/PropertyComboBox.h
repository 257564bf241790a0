#pragma once

#include <Core/Localization.h>
#include <Gui/Tevrin/PropertyControl.h>

#include <vector>

class QComboBox;
class QVariant;

namespace Zelnor::Gui {

class UIValueFormatter;

/// Binds a combo box to a setting whose allowed values form a list. Each item holds its value as
/// Qt::UserRole data; a text of the form "n/d" reads back as a rational.
class TEVRIN_EXPORT PropertyComboBox final : public PropertyControl
{
public:
    /// \a formatter labels integer items. It may be null, and is not owned.
    static Conf::ConsumerPtr Create(QComboBox* comboBox, const std::string& localizationDomain,
                                    UIValueFormatter* formatter = nullptr);

    void Reset() override;
    void AddValue(const std::string& name, const Core::Property& value) override;
    /// Leaves no item current.
    void Commit() override;
    Core::Property GetValue() const override;
    /// A value that is not offered leaves the current item, or selects the first when there is none. A value
    /// of another kind selects the item that holds the same value ("44100" the integer 44100).
    void SetValue(const Core::Property& value) override;

private:
    PropertyComboBox(QComboBox* comboBox, const std::string& localizationDomain, UIValueFormatter* formatter);

    /// The value of the item at \a index, or an empty property where there is none.
    Core::Property ValueAt(int index) const;
    bool HoldsKind(PropertyTypes kind) const;

    std::string LabelOf(const std::string& name, const Core::Property& value) const;

    QComboBox* m_comboBox;
    Core::LocalizationHandle m_localization;
    UIValueFormatter* m_formatter;
    /// The positions of the items whose text is a serialized array.
    std::vector<int> m_serializedItems;
};

} // namespace Zelnor::Gui
