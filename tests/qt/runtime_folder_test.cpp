// The program answers Qt's lookup in the runtime folder itself when there is no such
// folder, and hands every other lookup on to Qt's own QStandardPaths::locate, which it
// reaches past its own definition by name. Should that hand-over stop reaching Qt's
// function, every lookup of the program would quietly find nothing.
#include "platform/qt/start_up/runtime_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Points a location's variable at a folder of the test's own while it lives.
class SetVariable {
  public:
    SetVariable(const char* name, const QString& value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(m_name, QFile::encodeName(value));
    }
    ~SetVariable() {
        if (m_wasSet) {
            qputenv(m_name, m_old);
        } else {
            qunsetenv(m_name);
        }
    }
    SetVariable(const SetVariable&) = delete;
    SetVariable& operator=(const SetVariable&) = delete;

  private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};

TEST(RuntimeFolderTest, EveryOtherLookupReachesQtsOwn) {
    struct Case {
        const char* name;
        QStandardPaths::StandardLocation location;
        const char* variable;
        QStandardPaths::LocateOption option;
    };
    const Case cases[] = {
        {"ConfigFile", QStandardPaths::GenericConfigLocation, "XDG_CONFIG_HOME",
         QStandardPaths::LocateFile},
        {"DataFolder", QStandardPaths::GenericDataLocation, "XDG_DATA_HOME",
         QStandardPaths::LocateDirectory},
        {"RuntimeFileWhereThereIsARuntimeFolder", QStandardPaths::RuntimeLocation,
         "XDG_RUNTIME_DIR", QStandardPaths::LocateFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString found = folder.filePath(u"quorlin-lookup"_s);
        if (c.option == QStandardPaths::LocateDirectory) {
            ASSERT_TRUE(QDir().mkdir(found));
        } else {
            QFile file(found);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const SetVariable variable(c.variable, folder.path());
        NoteWhetherThereIsARuntimeFolder();
        EXPECT_EQ(QStandardPaths::locate(c.location, u"quorlin-lookup"_s, c.option), found);
    }
}

}  // namespace
