#pragma once

#include <Core/Localization.h>
#include <Gui/Tevrin/ForwardingConsumer.h>
#include <Gui/Tevrin/SettingsWidget.h>

#include <deque>
#include <memory>
#include <vector>

class QLineEdit;
class Ui_SettingsWidgetVideoResize;

namespace Zelnor::Gui {

/// The settings of the resize filter: the frame size, the width and height under a lock that keeps their
/// ratio, the resize quality and the resize method, with a preview of the method.
///
/// Besides the host's frame-size modes, the frame-size box offers thirteen standard sizes and two fitting
/// choices, "Smart fit..." and "Up to size...". These never reach the tree: GetData() stores them as the
/// custom mode beside their width, height and resize mode, and SetData() of such a tree brings them back.
/// A constraint that offers size nodes (trees with a width and a height) replaces that whole list by them.
///
/// Whether the lock is on is kept between runs under the application setting keepRatioSettings.
class TEVRIN_EXPORT SettingsWidgetVideoResize : public SettingsWidget<>
{
    Q_OBJECT

public:
    /// The key of a bool in the application settings: whether the lock is on. True when never written.
    static const std::string keepRatioSettings;

    explicit SettingsWidgetVideoResize(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoResize() override;

    void SetData(const Core::Property& data) override;

protected:
    void Retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onFrameSizeBoxCurrentIndexChanged();
    void onWidthEditValueEdited();
    void onHeightEditValueEdited();
    void onResizeQualityBoxCurrentIndexChanged();
    void onResizeMethodBoxCurrentIndexChanged();
    void onKeepRatioCheckBoxStateChanged();
    void onShowFrameSizeInfo();

private:
    using Values = std::deque<NamedValue>;
    struct FrameSizeChoice;

    Values ModeCommit(const Values& offered, int& selected);
    Core::Property ModeSetValue(const Core::Property& value) const;
    Core::Property ModeGetValue(const Core::Property& value) const;

    /// Applies the frame-size choice to the rest of the form.
    void FramesizeUpdated();
    /// Selects the frame-size entry that agrees with the typed size.
    void ResizeValueChanged();
    /// Shows the previews of the chosen resize method.
    void ResizeMethodChanged();
    /// Gives the target dimension the source's value times numerator / denominator, truncated.
    void syncSize(QLineEdit* source, const std::string& sourceTag, const std::string& targetTag, long long numerator,
                  long long denominator);

    FrameSizeChoice CurrentFrameSize() const;
    void RefillResizeMethods(const std::string& frameSizeMode);
    void ShowSize(long long width, long long height);
    long long Dimension(const std::string& tag);
    /// The row of FramesizeValue that the standard entry at \a index shows.
    int StandardRow(int index) const;
    int StandardIndex(int row) const;
    bool IsStandardEntry(int index) const;
    const Core::Property* SizeNode(long long width, long long height) const;
    /// The width and height of \a data as the custom size, where it holds both as whole numbers.
    void TakeCustomSize(const Core::Property& data);

    std::unique_ptr<Ui_SettingsWidgetVideoResize> m_ui;
    Core::LocalizationHandle m_localization;
    Conf::ConsumerPtr m_frameSizeControl;
    Conf::ConsumerPtr m_resizeMethodControl;
    bool m_syncEnabled = true;
    /// While the program fills the edits, a clamp is no typing: it neither moves the other dimension nor
    /// picks a frame-size entry, which is matched once afterwards.
    bool m_loading = false;
    /// The width and height whose ratio the lock keeps; a dimension of 0 counts as 1.
    long long m_ratioWidth = 1;
    long long m_ratioHeight = 1;
    long long m_customWidth = 0;
    long long m_customHeight = 0;
    /// The size nodes of the last commit of the frame-size constraint.
    std::vector<Core::Property> m_sizeNodes;
};

} // namespace Zelnor::Gui
