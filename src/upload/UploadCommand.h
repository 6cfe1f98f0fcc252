#pragma once
// `tarvo --upload DOCUMENT (--to URL | --server NAME) [--password-stdin]
// [--trust FINGERPRINT] [--no-logo] [--all]`: the Send stage's upload
// without a window, through the same upload sequence; --all sends the files
// the record of earlier uploads holds as unchanged as well. The password: the first line of
// standard input with --password-stdin, else the one in the address (--to),
// else TARVO_PASSWORD (--to), else the server list's (--server).

#include <QStringList>

class QTextStream;

enum TUploadCommandStatus : int {
    ucOk = 0,
    ucUsage = 1,
    ucDocument = 2,   // the document is missing, unreadable or damaged
    ucLogin = 5,      // the server cannot be reached or the log-in fails
    ucFolder = 6,     // the server folder cannot be made or entered
    ucFile = 7,       // a file could not be sent, or a reference was refused
    ucCancelled = 8,  // SIGINT or SIGTERM
};

struct TUploadTarget;

// Reads ftp://USER:PASSWORD@HOST[:PORT][/DIRECTORY] (user and password
// percent-decoded), and git+https:// or git+ssh://USER@HOST[:PORT]/PATH[#BRANCH]
// (a Git repository); false when it is not such an address.
bool ParseUploadUrl(const QString& url, TUploadTarget& target);

// `args` start with "--upload". The remote name of each file sent goes to
// `out`, one a line; progress and failures to `err`. Needs an application
// object (the transfers are waited for in its event loop).
int RunUploadCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// `tarvo --history (--to URL | --server NAME)`: the publishes recorded for
// that server and folder, newest first, one a line, numbered oldest 1.
int RunHistoryCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// `tarvo --put-back N (--to URL | --server NAME) [--web-address URL]
// [--password-stdin] [--trust FINGERPRINT]`: the server gets publish N's
// version of each of its files from the kept versions (what it holds
// already is not sent again), the visitor's page last, and the files later
// publishes added are removed; with a web address, whether the web shows
// the page then, as --upload tells it. Exit statuses as for --upload; 2
// when the versions are no longer kept.
int RunPutBackCommand(const QStringList& args, QTextStream& out, QTextStream& err);
