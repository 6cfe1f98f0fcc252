// Upload benchmark: a page that references 100 pictures of 100 KiB each is
// sent to a local FTP, FTPS and SFTP server in turn through `tarvo --upload`, and the same 101
// files are sent by the curl command line over one connection, each to a
// temporary name renamed afterwards (the same protocol work), and plainly.
// Prints medians of several runs, the slowest single file of each, and the
// ratio to curl with renames. Then, per server kind, the upload sequence
// in this process sends the page once and again with every file marked
// unchanged (as the record of what was sent marks them), and the ratio of
// the second to the first. Last, a page of 30 pictures of 20 KiB goes to
// an FTP server that waits 20 ms before each reply, beside curl: into a
// folder of the server's top level, and as a first upload into a folder
// two levels deep that does not exist yet.
//
// The WebDAV case sends the big page to a local Apache (plain HTTP, Basic
// log-in) beside curl doing the same work over one connection: the
// folders made, every file PUT to a temporary name and MOVEd over the real
// one.
//
//   bench_upload TARVO [RUNS] [ftp,ftps,sftp,slow,first,dav]
//
// With BENCH_PEER_TARVO naming another build's tarvo, that build uploads
// in turn with this one over FTP, FTPS and SFTP, and the ratio between the
// two is printed as well.
#include "../tests/upload/DavTestServer.h"
#include "docs/PageFile.h"
#include "model/WebBlocks.h"
#include "upload/transfer/FtpClient.h"
#include "upload/UploadList.h"
#include "upload/UploadPlan.h"
#include "upload/UploadSequence.h"

#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPictures = 100;
constexpr int kPictureBytes = 100 * 1024;
// The page for the server that answers slowly.
constexpr int kSlowPictures = 30;
constexpr int kSlowPictureBytes = 20 * 1024;
constexpr int kReplyDelayMs = 20;

struct TRun {
    double ms = 0;
    double slowestMs = 0;  // the longest gap between two files finished
    double stallMs = 0;    // time lost in gaps of over half a second, beyond the usual gap
    bool ok = false;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

bool CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + "/" + fi.fileName();
        if (fi.isDir() ? !CopyTree(fi.filePath(), target) : !QFile::copy(fi.filePath(), target)) return false;
    }
    return true;
}

// Runs a program; the time of each line it prints on standard output
// (with curl, the progress meter's lines on standard error) is taken as
// the moment a file was done.
TRun Timed(const QString& program, const QStringList& args, const QProcessEnvironment& env, bool stdoutLines) {
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    QVector<double> marks;
    t.start();
    p.start(program, args);
    QByteArray pending;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable()) {
        p.waitForReadyRead(5);
        const QByteArray got = stdoutLines ? p.readAllStandardOutput() : p.readAllStandardError();
        pending += got;
        const int lines = int(pending.count('\n'));
        for (int i = 0; i < lines; ++i) marks << t.nsecsElapsed() / 1e6;
        if (lines) pending = pending.mid(pending.lastIndexOf('\n') + 1);
        if (p.state() == QProcess::NotRunning && got.isEmpty()) break;
    }
    p.waitForFinished(-1);
    TRun r;
    r.ms = t.nsecsElapsed() / 1e6;
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!r.ok) std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
    std::vector<double> gaps;
    for (int i = 1; i < marks.size(); ++i) gaps.push_back(marks[i] - marks[i - 1]);
    const double usual = Median(gaps);
    for (const double gap : gaps) {
        r.slowestMs = std::max(r.slowestMs, gap);
        if (gap > 500) r.stallMs += gap - usual;
    }
    return r;
}

// A document of `count` pictures of `bytes` each, named PREFIXnnn.gif in
// the program's graphics folder; their remote names are added to `files`.
bool MakeDocument(const QString& appDir, const QString& doc, const QString& prefix, int count, int bytes,
                  QStringList& files) {
    TPage page;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("graphics/%1%2.gif").arg(prefix).arg(i, 3, 10, QLatin1Char('0'));
        QFile f(appDir + "/HTMLFiles/" + name);
        if (!f.open(QIODevice::WriteOnly)) return false;
        QByteArray data(bytes, Qt::Uninitialized);
        QRandomGenerator(i).fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
        f.write(data);
        files << name;
        auto chunk = std::make_unique<TWebChunk>();
        chunk->Kind = bkImage;
        chunk->AllocateRecord();
        chunk->Image->FileName = name;
        page.WebChunks.push_back(std::move(chunk));
    }
    return WritePageFile(doc, page, QStringLiteral("[None]"), QImage(), nullptr);
}

// One upload of the page's plan by the sequence in this process; with
// `unchanged` every file is marked as sent before. The time in ms, or -1
// when it failed (or, unchanged, sent anything).
double InProcess(const TUploadTarget& target, const QString& pageFile, bool unchanged) {
    std::vector<TUploadFile> plan = MakeUploadPlan(pageFile, BuildUploadListFromFile(pageFile));
    for (TUploadFile& f : plan) f.Unchanged = unchanged;
    TFtpClient ftp;
    TUploadSequence upload(ftp, target, plan);
    int sent = 0;
    QObject::connect(&upload, &TUploadSequence::FileDone, [&](const TUploadFile&, bool ok, const QString&) { sent += ok; });
    QElapsedTimer t;
    t.start();
    const bool ok = upload.Run();
    const double ms = t.nsecsElapsed() / 1e6;
    if (!ok || (unchanged && sent > 0)) {
        std::fprintf(stderr, "in-process upload failed: %s\n", qPrintable(upload.Detail()));
        return -1;
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A world of its own, for this process and the programs it starts: the
    // records and history of what was sent start empty and are not the
    // user's (histories piling up from run to run would slow every run).
    QTemporaryDir work;
    for (const char* place : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(place, work.filePath(QString::fromLatin1(place)).toLocal8Bit());
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_upload TARVO [RUNS] [ftp,ftps,sftp,slow,first,dav]\n");
        return 1;
    }
    const QString tarvo = QFileInfo(args[1]).absoluteFilePath();
    // Another build of the program to time in turn with this one (an
    // earlier commit's, say): the machine's drift falls on both alike.
    const QString peer = qEnvironmentVariableIsEmpty("BENCH_PEER_TARVO")
                             ? QString()
                             : QFileInfo(qEnvironmentVariable("BENCH_PEER_TARVO")).absoluteFilePath();
    const int runs = args.size() > 2 ? std::max(5, args[2].toInt()) : 5;

    // A program folder of our own with the page and its pictures.
    const QString appDir = work.filePath("app");
    if (!CopyTree(QFileInfo(tarvo).absolutePath(), appDir)) return 2;
    QFile::remove(appDir + "/tarvo");
    QDir().mkpath(appDir + "/HTMLFiles/graphics");
    QStringList files, smallFiles;
    const QString doc = appDir + "/save/bench.tve", smallDoc = appDir + "/save/small.tve";
    if (!MakeDocument(appDir, doc, "pic", kPictures, kPictureBytes, files) ||
        !MakeDocument(appDir, smallDoc, "s", kSlowPictures, kSlowPictureBytes, smallFiles))
        return 2;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVO_APPDIR", appDir);
    // A certificate for the FTPS server, signed by itself: Tarvo is told
    // to trust its key, curl not to check it.
    const QString cert = work.filePath("cert.pem"), key = work.filePath("cert.key");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days",
                              "2", "-subj", "/CN=127.0.0.1"});
    openssl.waitForFinished(60000);

    // One server kind: its server started, tarvo --upload and curl in turn
    // `runs` times; `delayMs` makes the FTP server wait before each reply.
    bool ok = true;
    auto runCase = [&](const QString& scheme, const QString& document, const QString& pageName,
                       const QStringList& pictures, int pictureBytes, int delayMs, bool unchangedToo,
                       const QString& runFolder = QStringLiteral("%1")) {
        const bool sftp = scheme == QLatin1String("sftp");
        QTemporaryDir home;
        QProcess server;
        server.setStandardErrorFile(QProcess::nullDevice());
        QStringList serverArgs{QStringLiteral(TARVO_SOURCE_DIR "/tests/upload/") + scheme + "server.py", home.path(),
                               "bench", "bench"};
        if (scheme == QLatin1String("ftps")) serverArgs << cert << key;
        if (sftp) serverArgs << work.filePath("hostkey");
        if (delayMs > 0) serverArgs << "0" << QString::number(delayMs);
        server.start("/usr/bin/python3", serverArgs);
        QByteArray line;
        while (!line.contains('\n') && server.waitForReadyRead(10000)) line += server.readAllStandardOutput();
        const auto m = QRegularExpression("port (\\d+)").match(QString::fromLatin1(line));
        if (!m.hasMatch()) {
            std::fprintf(stderr, "the %s server did not start\n", qPrintable(scheme));
            ok = false;
            return;
        }
        const QString port = m.captured(1);
        const QString base = sftp ? QStringLiteral("sftp://127.0.0.1:%1/~/").arg(port)
                                  : QStringLiteral("ftp://127.0.0.1:%1/").arg(port);
        auto tarvoArgs = [&](const QString& dir, const QString& trust) {
            QStringList a{"--upload", document, "--no-logo", "--to",
                          QStringLiteral("%1://bench:bench@127.0.0.1:%2/%3").arg(scheme, port, dir)};
            if (!trust.isEmpty()) a << "--trust" << trust;
            return a;
        };
        // The key to trust, from a first refused run.
        QString trust;
        if (scheme != QLatin1String("ftp")) {
            QProcess first;
            first.setProcessEnvironment(env);
            first.start(tarvo, tarvoArgs("warm", QString()));
            first.waitForFinished(60000);
            trust = QRegularExpression("--trust (\\S+)").match(QString::fromUtf8(first.readAllStandardError())).captured(1);
        }

        // The files curl sends: the page (as Tarvo wrote it) and the pictures.
        Timed(tarvo, tarvoArgs("warm", trust), env, true);
        const QString pageFile = appDir + "/HTMLFiles/" + pageName;
        auto curlArgs = [&](const QString& dir, bool renames) {
            QStringList a;
            QStringList all = QStringList{pageFile};
            for (const QString& f : pictures) all << appDir + "/HTMLFiles/" + f;
            for (int i = 0; i < all.size(); ++i) {
                const QString remote = i == 0 ? pageName : pictures[i - 1];
                const QString folder = remote.contains('/') ? remote.section('/', 0, -2) + "/" : QString();
                const QString name = remote.section('/', -1);
                if (i) a << "--next";
                a << "-s" << "-S" << "-u" << "bench:bench" << "--ftp-create-dirs" << "-T" << all[i] << "-w" << "x\n";
                if (scheme == QLatin1String("ftps")) a << "--ssl-reqd" << "-k";
                if (sftp) a << "-k";
                if (renames && sftp) {
                    const QString at = dir + "/" + folder;
                    a << "-Q" << "-*rm \"" + at + name + "\"" << "-Q" << "-rename \"" + at + ".tmp." + name + "\" \"" + at + name + "\""
                      << base + at + ".tmp." + name;
                } else if (renames) {
                    a << "-Q" << "-RNFR .tmp." + name << "-Q" << "-RNTO " + name << base + dir + "/" + folder + ".tmp." + name;
                } else {
                    a << base + dir + "/" + remote;
                }
            }
            return a;
        };

        std::vector<double> ours, curlRen, curlPlain, oursSlow, curlSlow, curlUnstalled, peerRuns;
        std::vector<bool> stalled;
        for (int r = 0; r < runs; ++r) {
            const QString run = QString::number(r);
            const TRun t = Timed(tarvo, tarvoArgs(runFolder.arg("t" + run), trust), env, true);
            if (!peer.isEmpty()) {
                const TRun b = Timed(peer, tarvoArgs(runFolder.arg("b" + run), trust), env, true);
                ok = ok && b.ok;
                peerRuns.push_back(b.ms);
            }
            const TRun c = Timed("curl", curlArgs(runFolder.arg("c" + run), true), env, true);
            const TRun p = Timed("curl", curlArgs(runFolder.arg("p" + run), false), env, true);
            ok = ok && t.ok && c.ok && p.ok;
            ours.push_back(t.ms);
            oursSlow.push_back(t.slowestMs);
            curlRen.push_back(c.ms);
            curlSlow.push_back(c.slowestMs);
            curlPlain.push_back(p.ms);
            // curl sometimes waits most of a second before one file, its
            // own waiting and not the server's: a second figure leaves that
            // out.
            curlUnstalled.push_back(c.ms - c.stallMs);
            stalled.push_back(c.stallMs > 0);
        }

        // Every run sent every file whole.
        for (int r = 0; r < runs && ok; ++r)
            for (const QString& f : pictures)
                if (QFileInfo(home.filePath(runFolder.arg(QStringLiteral("t%1").arg(r)) + "/" + f)).size() != pictureBytes)
                    ok = false;

        const double ratio = Median(ours) / Median(curlRen);
        const bool plain = scheme == QLatin1String("ftp");
        std::printf("upload of a page with %lld pictures of %d KiB to a local %s server%s, median of %d runs\n",
                    static_cast<long long>(pictures.size()), pictureBytes / 1024, qPrintable(scheme.toUpper()),
                    delayMs ? qPrintable(QStringLiteral(" answering after %1 ms").arg(delayMs)) : "", runs);
        std::printf("  tarvo --upload           %8.1f ms   slowest file %6.1f ms (worst run %6.1f ms)\n", Median(ours),
                    Median(oursSlow), *std::max_element(oursSlow.begin(), oursSlow.end()));
        std::printf("  curl, temporary + rename %8.1f ms   slowest file %6.1f ms (worst run %6.1f ms)\n",
                    Median(curlRen), Median(curlSlow), *std::max_element(curlSlow.begin(), curlSlow.end()));
        std::printf("  curl, plain              %8.1f ms\n", Median(curlPlain));
        std::printf("  ratio to curl with renames %.3f (target at most %s)\n", ratio,
                    delayMs ? "0.5" : plain ? "1.0" : "1.1");
        std::printf("  curl with renames less its stalls %8.1f ms, ratio %.3f\n", Median(curlUnstalled),
                    Median(ours) / Median(curlUnstalled));
        if (!peer.isEmpty()) {
            std::vector<double> toPeer;
            for (int r = 0; r < runs; ++r) toPeer.push_back(ours[size_t(r)] / peerRuns[size_t(r)]);
            std::sort(toPeer.begin(), toPeer.end());
            std::printf("  the other build %8.1f ms; ratio to it per run %.3f to %.3f (median %.3f)\n",
                        Median(peerRuns), toPeer.front(), toPeer.back(), Median(toPeer));
        }
        // The spread of the runs' own ratios, and the same without the runs
        // in which curl stalled.
        std::vector<double> all, calm;
        for (int r = 0; r < runs; ++r) {
            all.push_back(ours[size_t(r)] / curlRen[size_t(r)]);
            if (!stalled[size_t(r)]) calm.push_back(all.back());
        }
        std::sort(all.begin(), all.end());
        std::sort(calm.begin(), calm.end());
        std::printf("  ratio per run %.3f to %.3f (median %.3f)", all.front(), all.back(), Median(all));
        if (calm.empty())
            std::printf("; curl stalled in every run\n");
        else
            std::printf("; without the %d runs in which curl stalled %.3f to %.3f (median %.3f)\n",
                        runs - int(calm.size()), calm.front(), calm.back(), Median(calm));

        if (unchangedToo) {
            // The same page again, every file marked unchanged: only the
            // log-in and a listing of each folder.
            TUploadTarget target;
            target.Address = QStringLiteral("127.0.0.1");
            target.Port = port.toInt();
            target.UserName = target.Password = QStringLiteral("bench");
            target.Security = sftp ? TSecurity::SFTP : plain ? TSecurity::FTP : TSecurity::FTPS;
            (sftp ? target.HostKey : target.TrustedKey) = trust;
            std::vector<double> first, second;
            for (int r = 0; r < runs; ++r) {
                target.Directory = QStringLiteral("u%1").arg(r);
                const double a = InProcess(target, pageFile, false);
                const double b = InProcess(target, pageFile, true);
                ok = ok && a > 0 && b > 0;
                first.push_back(a);
                second.push_back(b);
            }
            std::printf("  in this process: first upload %8.1f ms, again with every file unchanged %6.1f ms, "
                        "ratio %.3f (target under 0.2)\n",
                        Median(first), Median(second), Median(second) / Median(first));
        }
        server.terminate();
        server.waitForFinished();
        if (!ok) std::printf("  FAILED: not every file arrived whole\n");
    };

    // WebDAV: tarvo --upload and curl's PUT + MOVE in turn, every run told.
    auto runDav = [&]() {
        TDavTestServer server(false);
        if (!server.ok()) {
            std::fprintf(stderr, "the WebDAV server did not start\n");
            ok = false;
            return;
        }
        const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(server.port());
        const QString pageFile = appDir + "/HTMLFiles/bench.html";
        auto tarvoArgs = [&](const QString& dir) {
            return QStringList{"--upload", doc, "--no-logo", "--to",
                               QStringLiteral("dav://webuser:s3cret%20pass@127.0.0.1:%1/%2").arg(server.port()).arg(dir)};
        };
        Timed(tarvo, tarvoArgs("warm"), env, true);
        auto curlArgs = [&](const QString& dir) {
            QStringList a{"-s", "-S", "-u", "webuser:s3cret pass", "-X", "MKCOL", "-w", "x\n", base + dir + "/",
                          "--next", "-s", "-S", "-u", "webuser:s3cret pass", "-X", "MKCOL", "-w", "x\n",
                          base + dir + "/graphics/"};
            QStringList all{pageFile};
            for (const QString& f : files) all << appDir + "/HTMLFiles/" + f;
            for (int i = 0; i < all.size(); ++i) {
                const QString remote = i == 0 ? QStringLiteral("bench.html") : files[i - 1];
                const QString folder = remote.contains('/') ? remote.section('/', 0, -2) + "/" : QString();
                const QString at = base + dir + "/" + folder, name = remote.section('/', -1);
                a << "--next" << "-s" << "-S" << "-u" << "webuser:s3cret pass" << "-T" << all[i] << at + ".tmp." + name
                  << "--next" << "-s" << "-S" << "-u" << "webuser:s3cret pass" << "-X" << "MOVE" << "-H"
                  << "Destination: " + at + name << "-H" << "Overwrite: T" << "-w" << "x\n" << at + ".tmp." + name;
            }
            return a;
        };
        std::vector<double> ours, theirs, ratios;
        std::printf("upload of a page with %lld pictures of %d KiB to a local WebDAV server, %d runs\n",
                    static_cast<long long>(files.size()), kPictureBytes / 1024, runs);
        for (int r = 0; r < runs; ++r) {
            const TRun t = Timed(tarvo, tarvoArgs(QStringLiteral("t%1").arg(r)), env, true);
            const TRun c = Timed("curl", curlArgs(QStringLiteral("c%1").arg(r)), env, true);
            ok = ok && t.ok && c.ok;
            for (const QString& f : files)
                if (QFileInfo(server.path(QStringLiteral("t%1/").arg(r) + f)).size() != kPictureBytes ||
                    QFileInfo(server.path(QStringLiteral("c%1/").arg(r) + f)).size() != kPictureBytes)
                    ok = false;
            ours.push_back(t.ms);
            theirs.push_back(c.ms);
            ratios.push_back(t.ms / c.ms);
            std::printf("  run %d: tarvo --upload %8.1f ms, curl PUT + MOVE %8.1f ms, ratio %.3f\n", r + 1, t.ms, c.ms,
                        ratios.back());
        }
        std::vector<double> sorted = ratios;
        std::sort(sorted.begin(), sorted.end());
        std::printf("  medians: tarvo %8.1f ms, curl %8.1f ms, ratio of medians %.3f; ratio per run %.3f to %.3f "
                    "(median %.3f; target at most 1.0)\n",
                    Median(ours), Median(theirs), Median(ours) / Median(theirs), sorted.front(), sorted.back(),
                    Median(ratios));
        if (!ok) std::printf("  FAILED: not every file arrived whole\n");
    };

    const QStringList only =
        args.size() > 3 ? args[3].split(',') : QStringList{"ftp", "ftps", "sftp", "slow", "first", "dav"};
    if (only.contains(QLatin1String("dav"))) runDav();
    for (const char* kind : {"ftp", "ftps", "sftp"})
        if (only.contains(QLatin1String(kind)))
            runCase(QLatin1String(kind), doc, QStringLiteral("bench.html"), files, kPictureBytes, 0, true);
    if (only.contains(QLatin1String("slow")))
        runCase(QStringLiteral("ftp"), smallDoc, QStringLiteral("small.html"), smallFiles, kSlowPictureBytes,
                kReplyDelayMs, false);
    // The upload a user meets first: into a server folder two levels deep
    // that does not exist yet, every folder on the way to be made.
    if (only.contains(QLatin1String("first"))) {
        std::printf("first upload into a new folder www/site:\n");
        runCase(QStringLiteral("ftp"), smallDoc, QStringLiteral("small.html"), smallFiles, kSlowPictureBytes,
                kReplyDelayMs, false, QStringLiteral("%1/www/site"));
    }
    return ok ? 0 : 3;
}
