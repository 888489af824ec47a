// Mutes standard error while it lives. The host's sound and display libraries chatter there as SDL tries one after
// another, and a player should get our one clear line, or none.
#pragma once

#include <fcntl.h>
#include <unistd.h>

class QuietErrors {
public:
    QuietErrors() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
    ~QuietErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};
