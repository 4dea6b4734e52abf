// What the lab's people get of a station: the log, the check, the bundle for support.
#include "common/HostFile.h"
#include "common/StationLog.h"
#include "common/Warning.h"
#include "platform/line/PocoInternet.h"
#include "station/KeptLog.h"
#include "station/ServiceNotice.h"
#include "station/StationCheck.h"
#include "station/SupportBundle.h"
#include "support/FakeLab.h"
#include "support/LabServers.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <gtest/gtest.h>

namespace lumora {
namespace {

namespace fs = std::filesystem;

class StationTest : public ::testing::Test {
    QTemporaryDir m_folder;

protected:
    HostPath here = toHostPath(m_folder.path());
    HostPath log = here / "state" / "lumora.log";
};

// Programs of the test's own that stand in front of the machine's.
class Programs {
public:
    explicit Programs(HostPath folder)
        : m_folder(std::move(folder)) {
        qputenv("PATH", QByteArray::fromStdString(m_folder.string()) + ':' + m_path);
    }
    ~Programs() { qputenv("PATH", m_path); }
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    void add(const char* name, const QByteArray& script) const {
        ASSERT_TRUE(writeWholeFile(m_folder / name, "#!/bin/sh\n" + script + '\n'));
        fs::permissions(m_folder / name, fs::perms::owner_all);
    }

private:
    HostPath m_folder;
    QByteArray m_path = qgetenv("PATH");
};

TEST(StationLogTest, AWarningTellsNoPathAddressOrNumber) {
    const struct {
        QString text;
        QString told;
    } cases[] = {
        {u"/media/x/Dana Levi/a b.jpg: no space left"_s, u"(path): no space left"_s},
        {u"C:\\2000lumora\\zmany\\Dana.jpg: damaged"_s, u"(path): damaged"_s},
        {u"/media/x/for: Dana Levi/a.jpg: no space left"_s, u"(path): no space left"_s},
        {u"can't keep /srv/Dana"_s, u"can't keep (path)"_s},
        {u"http://report.example/p.asp?t1=Dana Levi&t2=052: the server answered 404"_s,
         u"(path): the server answered 404"_s},
        {u"dana@mail.example wrote 052-765 4321"_s, u"(mail) wrote (number)"_s},
        {u"attempt 3 of 4, 226, 1280x1024"_s, u"attempt 3 of 4, 226, 1280x1024"_s},
    };
    for (const auto& one : cases)
        EXPECT_EQ(withoutCustomer(one.text), one.told);
}

TEST_F(StationTest, TheLogStaysBelowItsBoundAndIsItsOwnersAlone) {
    LogFile file(log, 1000);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(file.append(QByteArray::number(1000 + i) + QByteArray(45, 'x') + '\n'));
    QByteArray kept;
    for (const HostPath& path : LogFile::filesAt(log)) {
        kept += contentOf(path);
        struct stat facts {};
        ASSERT_EQ(::stat(path.c_str(), &facts), 0);
        EXPECT_EQ(facts.st_mode & 0777U, 0600U);
    }
    EXPECT_LE(kept.size(), 1000);
    // The newest lines are kept, none is lost in the middle.
    int last = 1099;
    QByteArrayList lines = kept.split('\n');
    lines.removeLast();
    EXPECT_GE(lines.size(), 10);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line, --last)
        EXPECT_EQ(line->left(4).toInt(), last);
}

TEST_F(StationTest, StepsAreKeptWhileALogIsKept) {
    writeLog(u"before"_s);
    {
        const KeptLog kept(log);
        writeLog(u"two\nlines"_s);
        writeLog(u"put"_s, Failure{Failure::Kind::TimedOut, u"/Dana Levi"_s});
        writeWarning(u"/Dana Levi: gone"_s);
    }
    writeLog(u"behind"_s);
    QString text = QString::fromUtf8(contentOf(log));
    static const QRegularExpression time(u"^[0-9-]{10} [0-9:.]{12} "_s, QRegularExpression::MultilineOption);
    text.remove(time);
    EXPECT_EQ(text, u"two lines\nput: timed out\nwarning: (path): gone\n"_s);
}

TEST_F(StationTest, TheBundleHoldsNoSecret) {
    const QByteArray lab =
        "[Server]\nHost = ftp.example\nPassword = morvex482\n; Password = old7731\n"
        "[Mail]\nPassword =\nPasword = wrong55\n"
        "[Addresses]\nReport = https://lab:tulip9@report.example/padd.asp\nSite = http://www.example/\n"
        "[Kiosk]\nCode = 600000:00112233445566778899aabbccddeeff:"
        "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\n";
    const QByteArray text = SupportBundle::labText(lab);
    for (const char* told : {"Server.Host = ftp.example", "Server.Password = (set)", "Mail.Password = (empty)",
                             "Kiosk.Code = (set)", "Addresses.Report = https://(set)@report.example/padd.asp",
                             "Addresses.Site = http://www.example/", "lab.ini:7"})
        EXPECT_TRUE(text.contains(told)) << text.toStdString();
    for (const char* secret : {"morvex482", "old7731", "wrong55", "00112233", "tulip9"})
        EXPECT_FALSE(text.contains(secret)) << text.toStdString();

    ASSERT_TRUE(writeWholeFile(here / "lab.ini", lab));
    fs::create_directories(here / "data/2000lumora/!!000/2026_11_21_KUP_1234^105");
    const Programs programs(here);
    const SupportBundle bundle(here / "lab.ini", here / "data", log);
    programs.add("journalctl", "exit 1");
    EXPECT_EQ(*bundle.write(here / "none.zip"), SupportBundle::Log::Missing);
    programs.add("journalctl", "echo 2026-11-24T10:00:00+0000 cage[7]: lumora: page FtpFrm");
    EXPECT_EQ(*bundle.write(here / "help.zip"), SupportBundle::Log::Held);
    EXPECT_EQ(
        SupportBundle::journalText("-- Boot 12 --\n2026-11-24T10:00:00+0000 cage[7]: lumora: /media/Dana.jpg: gone\n"),
        "2026-11-24T10:00:00+0000 cage[7]: lumora: (path): gone\n");
    const QByteArray zip = contentOf(here / "help.zip");
    EXPECT_TRUE(zip.startsWith("PK") && zip.contains("orders.txt") && zip.contains("journal.txt") &&
                zip.contains("versions.txt"));
    EXPECT_FALSE(bundle.write(here / "help.zip")) << "a file that was there is gone";
}

TEST_F(StationTest, AServiceIsToldThatItHasBegunAndLives) {
    const QByteArray name = toText(here / "notify").toUtf8();
    const Descriptor manager(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    name.toStdString().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(manager.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    qputenv("NOTIFY_SOCKET", name);
    qputenv("WATCHDOG_USEC", "20000");
    const ServiceNotice notice;
    qunsetenv("WATCHDOG_USEC");
    EXPECT_FALSE(qEnvironmentVariableIsSet("NOTIFY_SOCKET"));
    QByteArray told;
    std::array<char, 64> bytes;
    for (int looks = 0; looks < 500 && !told.endsWith("WATCHDOG=1"); ++looks) {
        QTest::qWait(10);
        const auto count = ::recv(manager.number(), bytes.data(), bytes.size(), MSG_DONTWAIT);
        told += QByteArray(bytes.data(), std::max<qsizetype>(count, 0));
    }
    EXPECT_EQ(told, "READY=1WATCHDOG=1");
}

// The station of a loopback lab: what is told of each subject.
class StationCheckTest : public StationTest {
protected:
    QByteArray lab = "[Guards]\nCareful = yes\n[Switches]\nReports = no\n[Server]\nHost = lab\nFolder2 = zalamim234\n";

    QStringList check(Internet& line, StationCheck::Server server = StationCheck::Server::IsWritten) {
        QStringList told;
        const LabFileReading reading = ParseLabFile(lab, u"lab.ini"_s);
        StationCheck one(reading, here / "data", here, line, [&](const CheckLine& step) {
            const QString words[] = {u"ok "_s, u"look "_s, u"FAULT "_s};
            told += words[static_cast<int>(step.state)] + step.subject + u": "_s + step.text;
        });
        isGood = one.run(here / "lab.ini", server);
        return told;
    }
    bool isGood = false;
};

TEST_F(StationCheckTest, AGoodStationIsToldAsGoodAndLeavesNothingOnTheServer) {
    const LabServers servers;
    ASSERT_TRUE(servers.running()) << servers.failure().toStdString();
    lab += "User = " + LabServers::user().toUtf8() + "\nPassword = " + LabServers::password().toUtf8() + '\n';
    lab.replace("Host = lab", "Host = " + servers.ftpHost().toUtf8());
    lab.replace("Reports = no", "Reports = yes");
    lab += "[Addresses]\nReport = " + servers.site().toUtf8() + "/padd.asp\nDone = " + servers.site().toUtf8() +
           "/p.asp\n";
    PocoInternet line;
    const QStringList told = check(line);
    EXPECT_TRUE(isGood) << told.join(u'\n').toStdString();
    EXPECT_EQ(told.filter(QRegularExpression(u"^ok (server|folder|writing|\\[Addresses\\])"_s)).size(), 5)
        << told.join(u'\n').toStdString();
    EXPECT_TRUE(fs::is_empty(servers.ordersFolder()));
    EXPECT_TRUE(servers.requests().isEmpty());
    EXPECT_TRUE(contentOf(here / "data").startsWith("<absent>") && fs::is_empty(here / "data"));
}

TEST_F(StationCheckTest, WhatLosesOrdersIsAFault) {
    const struct {
        const char* name;
        std::function<void(FakeLab&, QByteArray&)> fault;
        const char* told;
    } cases[] = {
        {"no line", [](FakeLab& server, QByteArray&) { server.deadConnects = FakeLab::always; }, "FAULT server: "},
        {"wrong password", [](FakeLab& server, QByteArray&) { server.refusedLogins = FakeLab::always; },
         "FAULT server: "},
        {"no folder", [](FakeLab& server, QByteArray&) { server.folders.erase(u"zalamim234"_s); }, "FAULT folder: "},
        {"no listing", [](FakeLab& server, QByteArray&) { server.failedListings = FakeLab::always; }, "FAULT folder: "},
        {"puts refused",
         [](FakeLab& server, QByteArray&) {
             server.putFaults = {{{}, FakeLab::always}};
         },
         "FAULT writing: "},
        {"line ends changed",
         [](FakeLab& server, QByteArray&) {
             server.stores = [](const QString&, QByteArray content) { return content.replace("\n", "\r\n"); };
         },
         "FAULT writing: the server has changed"},
        {"a wrong key", [](FakeLab&, QByteArray& file) { file += "Hots = a\n"; }, "FAULT lab.ini: "},
        {"not careful", [](FakeLab&, QByteArray& file) { file.replace("Careful = yes", "Careful = no"); },
         "look guards: "},
        {"an unknown queue", [](FakeLab&, QByteArray& file) { file += "[Kiosk]\nPrinter = slip\n"; },
         "look slips: there is no print queue slip,"},
        {"nothing encrypted", [](FakeLab&, QByteArray&) {},
         "look encryption: in plain text go user, password and orders"},
        {"the mail neither",
         [](FakeLab&, QByteArray& file) {
             file.replace("Folder2", "Tls = explicit\nFolder2");
             file += "[Switches]\nLocalStation = yes\n[Mail]\nServer = 127.0.0.1\nTls = none\nFrom = a@lab.example\nTo "
                     "= b@lab.example\n";
         },
         "look encryption: in plain text go mail with"},
        {"no probe by HTTP",
         [](FakeLab&, QByteArray& file) {
             file.replace("[Server]", "Sender = http\n[Addresses]\nHttpHost = http://127.0.0.1:9\nHttpTikiya = a\n"
                                      "HttpScriptPath = /\n[Server]");
         },
         "look server: orders go by HTTP"},
    };
    const QByteArray good = lab;
    const Programs programs(here);
    programs.add("lpstat", "test \"$*\" = -e && echo slips");
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        FakeLab server;
        server.folders[u"zalamim234"_s] = {};
        lab = good;
        one.fault(server, lab);
        const QStringList told = check(server);
        EXPECT_FALSE(
            told.filter(QRegularExpression(u'^' + QRegularExpression::escape(QString::fromLatin1(one.told)))).isEmpty())
            << told.join(u'\n').toStdString();
        EXPECT_EQ(isGood, told.filter(QRegularExpression(u"^FAULT"_s)).isEmpty());
        EXPECT_TRUE(!isGood || !QByteArray(one.told).startsWith("FAULT"));
    }
}

} // namespace
} // namespace lumora
