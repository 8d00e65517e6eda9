/* runner: holds Ctrl-C and SIGTERM from the process's first instruction,
   then starts the headless player beside it ("runner-play"), which catches
   them once it is ready and takes any that came meanwhile. Loading the
   player's libraries takes some milliseconds, more on a busy machine; a quit
   signal then would end it at once, with no summary line. This program is
   linked statically, so nothing runs before main. */
#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static const char PLAYER[] = "runner-play";

int main(int argc, char** argv) {
    (void)argc;
    sigset_t quits;
    sigemptyset(&quits);
    sigaddset(&quits, SIGINT);
    sigaddset(&quits, SIGTERM);
    sigprocmask(SIG_BLOCK, &quits, NULL);

    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    char* slash = n > 0 && (size_t)n < sizeof path ? memrchr(path, '/', (size_t)n) : NULL;
    if (!slash || (size_t)(slash + 1 - path) + sizeof PLAYER > sizeof path) {
        fprintf(stderr, "runner: cannot find the folder of this program\n");
        return 127;
    }
    memcpy(slash + 1, PLAYER, sizeof PLAYER);
    execv(path, argv);
    fprintf(stderr, "runner: cannot start %s: %s\n", path, strerror(errno));
    return 127;
}
