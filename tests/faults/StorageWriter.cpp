// Saves and deletes user presets until it is killed, and reports on standard output each change that the
// storage reported as done: "saved <id> <name>" or "deleted <id>".

#include <App/Application.h>
#include <StandIn/Storage.h>

#include <glog/logging.h>

#include <iostream>
#include <random>

int main(int argc, char** argv)
{
    google::InitGoogleLogging(argv[0]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Zelnor::App::Application application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: storage-writer DATA_FOLDER SEED\n";
        return 2;
    }

    using namespace Zelnor;
    const ClientAPI::PresetStoragePtr storage = StandIn::OpenPresetStorage(QString::fromLocal8Bit(argv[1]));
    const Conf::PresetList& builtIn = StandIn::BuiltInPresets().presets;
    std::mt19937 random(static_cast<std::mt19937::result_type>(std::stoul(argv[2])));

    for (int round = 0;; ++round) {
        Conf::PresetList users;
        storage->GetPresetsByTag(Conf::IPreset::KEY_USER_PRESET, users);
        if (!users.empty() && random() % 4 == 0) {
            const Conf::PresetPtr victim = users[random() % users.size()];
            storage->DeletePreset(victim);
            std::cout << "deleted " << victim->GetId() << std::endl;
            continue;
        }
        // A name that is used already replaces that preset.
        const Conf::EditablePresetPtr copy = Conf::Preset::Create(builtIn[random() % builtIn.size()]->GetData());
        copy->SetName("Saved " + std::to_string(random() % 12));
        storage->SetPreset(copy);
        std::cout << "saved " << copy->GetId() << ' ' << copy->GetName() << std::endl;
    }
}
