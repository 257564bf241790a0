/*
 * Keeps presets in one list, the built-in ones from the catalog in front and the user's own behind
 * them, and saves each user preset as a JSON file in the presets folder. The constructor fills the
 * list. SetPreset and DeletePreset change the file first, then the list and the identifier map,
 * and tell the subscribers last, so a file operation that fails throws while the list is still
 * unchanged. m_builtInCount marks where the user presets start, and saving, sorting and deleting
 * work only behind that mark.
 */
#include <StandIn/Storage.h>

#include <Conf/Exception.h>
#include <Core/Localization.h>
#include <Core/PropertySerializer.h>
#include <Core/RefCounted.h>

#include <QDir>
#include <QSaveFile>
#include <QUuid>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace Zelnor::StandIn {

using ClientAPI::IPresetStorageEvent;
using Conf::IPreset;
using Conf::PresetPtr;

namespace {

/// A user preset's identifier is this prefix and the name of its file, which the storage alone makes up.
/// So nothing that a preset holds, its name least of all, decides a path.
constexpr std::string_view USER_ID_PREFIX = "user-";

std::string UserId(const QString& fileStem)
{
    return std::string(USER_ID_PREFIX) + fileStem.toStdString();
}

bool IsUserPreset(const PresetPtr& preset)
{
    return preset->HasTag(IPreset::KEY_USER_PRESET);
}

// Going through property data gives an object of its own, so later edits to the caller's preset do
// not reach the stored one. The identifier in the data is overridden, and AddTag skips a tag that
// is already there, so a reload does not double it.
PresetPtr MakeUserPreset(const Core::Property& data, const std::string& id)
{
    const Conf::EditablePresetPtr preset = Conf::Preset::Create(data);
    preset->SetId(id);
    preset->AddTag(IPreset::KEY_USER_PRESET);
    return preset;
}

[[noreturn]] void ThrowFileError(const std::string& what, const QFileDevice& file)
{
    BOOST_THROW_EXCEPTION(Core::IOException() << TagDescription(what + ": " + file.errorString().toStdString()));
}

class FileStorage final : public RefCounted<ClientAPI::PresetStorage>
{
public:
    FileStorage(const QString& dataFolder, const PresetCatalog& builtIn)
        : m_folder(QDir(dataFolder).absoluteFilePath(QStringLiteral("presets")))
        , m_groups(builtIn.groups)
        , m_presets(builtIn.presets)
        , m_builtInCount(static_cast<std::ptrdiff_t>(builtIn.presets.size()))
    {
        for (const PresetPtr& preset : m_presets)
            m_presetsById[preset->GetId()] = preset;
        // The built-in presets are in place by now, as Insert needs them to find the sorted part.
        // A folder that does not exist yet gives no files.
        for (const QFileInfo& file : m_folder.entryInfoList({QStringLiteral("*.json")}, QDir::Files))
            Load(file);
    }

    const Conf::PresetList& GetPresets() const override { return m_presets; }

    // Pointers are held without ownership, so a subscriber has to unsubscribe before it is
    // destroyed.
    void Subscribe(IPresetStorageEvent* subscriber) override
    {
        if (!IsSubscribed(subscriber))
            m_subscribers.push_back(subscriber);
    }

    void Unsubscribe(IPresetStorageEvent* subscriber) override
    {
        m_subscribers.erase(std::remove(m_subscribers.begin(), m_subscribers.end(), subscriber), m_subscribers.end());
    }

    std::vector<std::string> GetGroupTags(const std::string& groupKind) const override
    {
        const auto groups = m_groups.find(groupKind);
        std::vector<std::string> tags = groups != m_groups.end() ? groups->second : std::vector<std::string>();
        // Whatever other tags it was stored with, a user preset can be found in this group.
        if (groupKind == PresetGroupFormat && UserPresetsBegin() != m_presets.end())
            tags.insert(tags.begin(), IPreset::KEY_USER_PRESET);
        return tags;
    }

    void GetPresetsByTag(const std::string& tag, Conf::PresetList& presets) const override
    {
        presets.clear();
        std::copy_if(m_presets.begin(), m_presets.end(), std::back_inserter(presets),
                     [&tag](const PresetPtr& preset) { return preset->HasTag(tag); });
    }

    PresetPtr GetPreset(const std::string& id) const override
    {
        const auto preset = m_presetsById.find(id);
        return preset != m_presetsById.end() ? preset->second : nullptr;
    }

    std::string LocalizedName(const PresetPtr& preset) const override
    {
        // A user's name is shown as typed; translating it could replace a name that happens to
        // equal a text identifier.
        return IsUserPreset(preset) ? preset->GetName() : m_localization.Translate(preset->GetName());
    }

    std::string LocalizedName(const std::string& groupTag) const override { return m_localization.Translate(groupTag); }

    std::string UserPresetName(const PresetPtr& preset) const override
    {
        if (IsUserPreset(preset))
            return preset->GetName();
        return LocalizedName(preset) + " (" + m_localization.Translate("my copy") + ")";
    }

    void SetPreset(const Conf::EditablePresetPtr& preset) override
    {
        // Only user presets are searched, so saving under a built-in preset's name adds a new one.
        // A match on the exact name gives up its identifier, and with it its file, to the new
        // version.
        const auto namesake = std::find_if(UserPresetsBegin(), m_presets.cend(), [&preset](const PresetPtr& stored) {
            return stored->GetName() == preset->GetName();
        });
        const bool replaces = namesake != m_presets.cend();
        const std::string id =
            replaces ? (*namesake)->GetId() : UserId(QUuid::createUuid().toString(QUuid::WithoutBraces));
        const PresetPtr snapshot = MakeUserPreset(preset->GetData(), id);

        Write(*snapshot);

        if (replaces)
            m_presets.erase(namesake);
        Insert(snapshot);
        preset->SetId(id);
        Announce(&IPresetStorageEvent::OnNewPreset);
    }

    void DeletePreset(const PresetPtr& preset) override
    {
        // Copied, because preset may refer to the very list element erased below, and the
        // identifier is still needed after that.
        const std::string id = preset->GetId();
        // Found by identifier, so the caller may pass an edited copy. A built-in preset lies
        // before the searched part and an unknown identifier gives null, so both end in the
        // exception.
        const auto stored = std::find(UserPresetsBegin(), m_presets.cend(), GetPreset(id));
        if (stored == m_presets.cend()) {
            BOOST_THROW_EXCEPTION(Conf::ConfException()
                                  << TagDescription("'" + preset->GetName() + "' is not a saved user preset."));
        }

        // A file that is already gone may be out of reach only for now: the preset would come back with it.
        QFile file(FileOf(id));
        if (!file.remove())
            ThrowFileError("The preset could not be deleted", file);

        m_presets.erase(stored);
        m_presetsById.erase(id);
        Announce(&IPresetStorageEvent::OnDeleteUserPreset);
    }

private:
    // Computed on each call, since an insert or erase may invalidate an iterator kept from before.
    Conf::PresetList::const_iterator UserPresetsBegin() const { return m_presets.begin() + m_builtInCount; }

    QString FileOf(const std::string& id) const
    {
        // For example, user-ab12 maps to ab12.json. The identifier must start with the prefix, as
        // those made by UserId do.
        return m_folder.filePath(QString::fromStdString(id.substr(USER_ID_PREFIX.size()) + ".json"));
    }

    void Load(const QFileInfo& file)
    {
        const std::string path = QFile::encodeName(file.filePath()).toStdString();
        try {
            Core::Property data("");
            Core::PropertySerializer::Deserialize(data, Core::DataInputFile::Create(path), true);
            // completeBaseName cuts only the last suffix, so a.b.json gives user-a.b and FileOf
            // finds the same file again. The file name decides the identifier, whatever the data
            // says.
            Insert(MakeUserPreset(data, UserId(file.completeBaseName())));
        } catch (const Exception& error) {
            // One bad file is logged and passed over, so the others still load.
            LOG(ERROR) << "Skipping the unreadable preset file " << path << ": " << error.what();
        }
    }

    void Write(const IPreset& preset) const
    {
        std::string text;
        Core::PropertySerializer::Serialize(preset.GetData(), Core::DataOutputString::Create(&text), true);

        // A folder that cannot be made shows as a file that cannot be opened.
        m_folder.mkpath(m_folder.path());
        // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed
        // save keeps the previous version.
        QSaveFile file(FileOf(preset.GetId()));
        // commit() does not notice a failure of its own final flush, and would put a cut file in place.
        const bool saved = file.open(QIODevice::WriteOnly) && file.write(QByteArray::fromStdString(text)) >= 0
                           && file.flush() && file.commit();
        if (!saved)
            ThrowFileError("The preset could not be saved", file);
    }

    /// User presets follow the built-in ones, sorted so that a restart gives the same order.
    void Insert(const PresetPtr& preset)
    {
        // Names compare by byte value, so Zoom sorts before alpha; the identifier decides between
        // equal names, which files loaded from disk may have.
        const auto before = [](const PresetPtr& a, const PresetPtr& b) {
            return std::tuple(a->GetName(), a->GetId()) < std::tuple(b->GetName(), b->GetId());
        };
        m_presets.insert(std::upper_bound(UserPresetsBegin(), m_presets.cend(), preset, before), preset);
        m_presetsById[preset->GetId()] = preset;
    }

    bool IsSubscribed(IPresetStorageEvent* subscriber) const
    {
        return std::find(m_subscribers.begin(), m_subscribers.end(), subscriber) != m_subscribers.end();
    }

    void Announce(void (IPresetStorageEvent::*event)())
    {
        // A subscriber may drop the last outside reference to this storage; this one keeps it
        // alive until the loop is done.
        const ClientAPI::PresetStoragePtr keepAlive(this);
        // Iterates over a copy, because a subscriber may subscribe or unsubscribe during its call.
        // The check below then skips one that has left, whose pointer may already be dangling.
        for (IPresetStorageEvent* subscriber : std::vector(m_subscribers)) {
            // The change is made: a subscriber's failure must not tell the caller otherwise.
            try {
                if (IsSubscribed(subscriber))
                    (subscriber->*event)();
            } catch (const std::exception& error) {
                LOG(ERROR) << boost::diagnostic_information(error);
            }
        }
    }

    QDir m_folder;
    Core::LocalizationHandle m_localization = Core::GetLocalizationManagerForDomain("core");
    std::map<std::string, std::vector<std::string>> m_groups;
    Conf::PresetList m_presets;
    std::ptrdiff_t m_builtInCount;
    std::unordered_map<std::string, PresetPtr> m_presetsById;
    std::vector<IPresetStorageEvent*> m_subscribers;
};

} // namespace

ClientAPI::PresetStoragePtr OpenPresetStorage(const QString& dataFolder, const PresetCatalog& builtIn)
{
    return new FileStorage(dataFolder, builtIn);
}

} // namespace Zelnor::StandIn
