// What a full disk, a symbolic link and a file of private data must never
// cost: against a real small file system, real links and a real local FTP
// server, through the program's own commands.
#include "FtpTestServer.h"
#include "TarvoCommand.h"
#include "TestSupport.h"
#include "app/SafeWrite.h"
#include "app/Settings.h"
#include "app/Utils.h"
#include "docs/PageFile.h"
#include "model/WebBlocks.h"

#include <QDirIterator>
#include <QProcess>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int ModeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// A tmpfs of `kib` KiB mounted on `folder` for as long as it lives; not
// mounted when the tests do not run as root.
struct TSmallDisk {
    QString folder;
    bool mounted = false;
    TSmallDisk(const QString& at, int kib) : folder(at) {
        QDir().mkpath(at);
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        mounted = ::geteuid() == 0 && ::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~TSmallDisk() {
        if (mounted) ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    }
    // Takes every free byte.
    void Fill() const {
        const int fd = ::open(QFile::encodeName(folder + "/filler").constData(), O_WRONLY | O_CREAT, 0600);
        const QByteArray chunk(4096, 'x');
        while (::write(fd, chunk.constData(), chunk.size()) > 0) {}
        const QByteArray one(1, 'x');
        while (::write(fd, one.constData(), 1) > 0) {}
        ::close(fd);
    }
};

}  // namespace

class TestTrust : public QObject {
    Q_OBJECT

    std::unique_ptr<TTestEnv> env_;
    QTemporaryDir data_;  // XDG_DATA_HOME of the commands

    QString Html(const QString& name = QString()) const { return env_->appDir() + "/HTMLFiles/" + name; }
    QString Document(const QString& name, const QString& html) const { return WriteParagraphDocument(*env_, name, html); }
    using TRun = TCommandRun;
    TRun Tarvo(const QStringList& args) const { return RunTarvoCommand(*env_, args, data_.path()); }
    static QStringList EmptyFilesBelow(const QString& folder) {
        QStringList out;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (QFileInfo(f).size() == 0) out << f;
        }
        return out;
    }

private slots:
    void init() { env_ = std::make_unique<TTestEnv>(); }
    void cleanup() { env_.reset(); }

    // The disk fills while the bytes still sit in a write buffer: nothing
    // small is ever committed empty, and no command says it succeeded.
    void fullDiskKeepsEveryOldFile() {
        QTemporaryDir base;
        TSmallDisk disk(base.filePath("disk"), 256);
        if (!disk.mounted) QSKIP("mounting a small file system needs root; the write steps are tested through the seam");
        const QString good = disk.folder + "/good.txt";
        QVERIFY(WriteFileBytes(good, "the last good version"));
        QVERIFY(QDir().mkpath(disk.folder + "/site"));
        disk.Fill();

        const TWriteOutcome small = WriteFileChecked(good, QByteArray(3000, 'n'));
        QVERIFY(!small.ok);
        QVERIFY(small.diskFull);
        QCOMPARE(ReadFileBytes(good), QByteArray("the last good version"));
        QCOMPARE(QDir(disk.folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"filler", "good.txt"}));

        const QString doc = Document("page", "Hello");
        const TRun html = Tarvo({"--html", doc, "-o", disk.folder + "/out.html"});
        QVERIFY2(html.status != 0, qPrintable(html.err));
        QVERIFY(!QFile::exists(disk.folder + "/out.html"));
        const TRun exported = Tarvo({"--export", doc, disk.folder + "/site"});
        QVERIFY2(exported.status != 0, qPrintable(exported.err));
        QVERIFY(exported.err.contains("the disk is full"));
        QCOMPARE(EmptyFilesBelow(disk.folder + "/site"), QStringList());

        // The page goes up once; then the HTML folder is full when it is
        // to be written again: the server keeps the good page.
        TFtpTestServer server;
        QVERIFY(server.ok());
        const QString to = QStringLiteral("ftp://webuser@127.0.0.1:%1/www").arg(server.port());
        QCOMPARE(Tarvo({"--upload", doc, "--to", to}).status, 0);
        const QByteArray live = server.read("www/page.html");
        QVERIFY(live.contains("Hello"));
        QVERIFY(Document("page", "Changed").size() > 0);
        TSmallDisk htmlDisk(Html(), 64);
        QVERIFY(htmlDisk.mounted);
        htmlDisk.Fill();
        const TRun up = Tarvo({"--upload", doc, "--to", to});
        QVERIFY2(up.status != 0, qPrintable(up.err));
        QVERIFY(!up.err.contains("Upload Completed."));
        QCOMPARE(server.read("www/page.html"), live);
    }

    // Links in the HTML folder and in an export folder: what lies outside on
    // the disk is refused as any outside reference is, and nothing is
    // written through a link.
    void linksNeverLeadOutside() {
        QTemporaryDir outside;
        const QByteArray secret = "-----BEGIN PRIVATE KEY----- not for the web";
        QVERIFY(WriteFileBytes(outside.filePath("id_rsa"), secret));
        QVERIFY(QDir().mkpath(outside.filePath("etc")));
        QVERIFY(WriteFileBytes(outside.filePath("etc/passwd"), secret));
        QVERIFY(WriteFileBytes(outside.filePath("other.html"), secret));
        QVERIFY(QDir().mkpath(Html("graphics")));
        QVERIFY(WriteFileBytes(Html("graphics/real.png"), "inside"));
        QVERIFY(QFile::link(outside.filePath("id_rsa"), Html("graphics/link.png")));
        QVERIFY(QFile::link(outside.filePath("etc"), Html("graphics/dirlink")));
        QVERIFY(QFile::link(outside.filePath("other.html"), Html("elsewhere.html")));
        // A link that stays inside the folder is as good as its target.
        QVERIFY(QFile::link(Html("graphics/real.png"), Html("graphics/alias.png")));
        const QString doc = Document("links", "<IMG SRC=\"graphics/link.png\" ALT=\"a\"><IMG SRC=\"graphics/dirlink/passwd\" ALT=\"b\">"
                                              "<IMG SRC=\"graphics/alias.png\" ALT=\"c\"><A HREF=\"elsewhere.html\">there</A>");

        for (const QString& ref : {QString("graphics/link.png"), QString("graphics/dirlink/passwd"), QString("elsewhere.html")})
            QVERIFY2(ResolveReference(Html("links.html"), ref).Refused(), qPrintable(ref));
        QVERIFY(!ResolveReference(Html("links.html"), "graphics/alias.png").Refused());

        QTemporaryDir out;
        const TRun ex = Tarvo({"--export", doc, out.filePath("site"), "--no-logo"});
        QCOMPARE(ex.status, 7);
        QVERIFY2(ex.err.contains("outside the page's folder"), qPrintable(ex.err));
        QDirIterator it(out.filePath("site"), QDir::Files, QDirIterator::Subdirectories);
        QStringList written;
        while (it.hasNext()) {
            const QString f = it.next();
            QVERIFY2(ReadFileBytes(f) != secret, qPrintable(f));
            written << QDir(out.filePath("site")).relativeFilePath(f);
        }
        written.sort();
        QCOMPARE(written, (QStringList{"graphics/alias.png", "links.html"}));

        TFtpTestServer server;
        QVERIFY(server.ok());
        const TRun up = Tarvo({"--upload", doc, "--no-logo", "--to", QStringLiteral("ftp://webuser@127.0.0.1:%1/").arg(server.port())});
        QCOMPARE(up.status, 7);
        QCOMPARE(server.files(), (QStringList{"graphics/alias.png", "links.html"}));

        // An export folder whose subfolder is a link: nothing lands in the
        // link's target. Files of the same names with other bytes are
        // replaced only with --force.
        QTemporaryDir target;
        QVERIFY(QDir().mkpath(out.filePath("second")));
        QVERIFY(QFile::link(target.path(), out.filePath("second/graphics")));
        const TRun through = Tarvo({"--export", doc, out.filePath("second"), "--no-logo"});
        QCOMPARE(through.status, 7);
        QVERIFY2(through.err.contains("does not write through links"), qPrintable(through.err));
        QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList());
        // The chosen folder itself may be a link: the user named it.
        QVERIFY(QFile::link(out.filePath("site"), out.filePath("viaLink")));
        const TRun viaLink = Tarvo({"--export", doc, out.filePath("viaLink"), "--no-logo"});
        QCOMPARE(viaLink.status, 7);  // the refused references only
        QVERIFY2(!viaLink.err.contains("does not write through links"), qPrintable(viaLink.err));
        QVERIFY(WriteFileBytes(out.filePath("site/links.html"), "my own page"));
        const TRun again = Tarvo({"--export", doc, out.filePath("site"), "--no-logo"});
        QCOMPARE(again.status, 7);
        QVERIFY2(again.err.contains("--force") && again.err.contains("links.html"), qPrintable(again.err));
        QCOMPARE(ReadFileBytes(out.filePath("site/links.html")), QByteArray("my own page"));
        QCOMPARE(Tarvo({"--export", doc, out.filePath("site"), "--no-logo", "--force"}).status, 7);  // the refused links again
        QVERIFY(ReadFileBytes(out.filePath("site/links.html")) != "my own page");

        // The page's own HTML file as a link: its target is never written.
        QVERIFY(WriteFileBytes(outside.filePath("target.html"), "someone else's"));
        QVERIFY(QFile::link(outside.filePath("target.html"), Html("linked.html")));
        const QString linked = Document("linked", "Hello");
        QVERIFY(Tarvo({"--export", linked, out.filePath("third")}).status != 0);
        QCOMPARE(ReadFileBytes(outside.filePath("target.html")), QByteArray("someone else's"));
    }

    // Settings (with the server list), sent records and recovery copies
    // are the user's alone; one left open by an earlier version is
    // tightened when it is next read.
    void privateFilesArePrivate() {
        {
            TTarvoReg reg;
            QVERIFY(reg.OpenSection("WWWServers", true));
            reg.WriteString("x", "y");
            QVERIFY(reg.Sync());
            const QString file = QDir::fromNativeSeparators(reg.FileName());
            QCOMPARE(ModeOf(file), 0600);
            QCOMPARE(ModeOf(QFileInfo(file).absolutePath()), 0700);
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther));
        }
        TTarvoReg reopened;
        QCOMPARE(ModeOf(QDir::fromNativeSeparators(reopened.FileName())), 0600);

        const QString doc = Document("private", "Hello");
        TFtpTestServer server;
        QVERIFY(server.ok());
        QCOMPARE(Tarvo({"--upload", doc, "--to", QStringLiteral("ftp://webuser@127.0.0.1:%1/").arg(server.port())}).status, 0);
        const QString sent = data_.filePath("Brenfold/Tarvo/sent");
        QCOMPARE(ModeOf(sent), 0700);
        const QStringList records = QDir(sent).entryList(QDir::Files);
        QVERIFY(!records.isEmpty());
        for (const QString& record : records) QCOMPARE(ModeOf(sent + "/" + record), 0600);

        // The private write itself, with a file that was open before.
        const QString own = data_.filePath("own.info");
        QVERIFY(WriteFileBytes(own, "old"));
        QVERIFY(WriteFileChecked(own, "new", {QString(), true}).ok);
        QCOMPARE(ModeOf(own), 0600);
    }
};

QTEST_MAIN(TestTrust)
#include "test_trust.moc"
