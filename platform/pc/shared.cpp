// Creating and attaching the machine's shared memory, and the lock and wake-up that the chain shares with the window.
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <string>

#include "platform/pc/machine.h"
#include "platform/pc/program.h"
#include "platform/pc/script.h"

Machine* pc_machine_pointer = nullptr;

namespace {

constexpr uint32_t machine_magic = 0x4B524E31;  // "KRN1"

struct SyncBlock {
    pthread_mutex_t mutex;
    pthread_cond_t cond;
};
static_assert(sizeof(SyncBlock) <= sizeof(Machine::sync));

SyncBlock& sync_block() {
    return *reinterpret_cast<SyncBlock*>(pc_machine_pointer->sync);
}

void init_sync(Machine& m) {
    auto* s = new (m.sync) SyncBlock;
    pthread_mutexattr_t ma;
    pthread_mutexattr_init(&ma);
    pthread_mutexattr_setpshared(&ma, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&ma, PTHREAD_MUTEX_ROBUST);
    pthread_mutex_init(&s->mutex, &ma);
    pthread_mutexattr_destroy(&ma);
    pthread_condattr_t ca;
    pthread_condattr_init(&ca);
    pthread_condattr_setpshared(&ca, PTHREAD_PROCESS_SHARED);
    pthread_condattr_setclock(&ca, CLOCK_MONOTONIC);
    pthread_cond_init(&s->cond, &ca);
    pthread_condattr_destroy(&ca);
}

Machine* map_fd(int fd) {
    void* p = mmap(nullptr, sizeof(Machine), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return p == MAP_FAILED ? nullptr : static_cast<Machine*>(p);
}

void fresh_machine(Machine& m) {
    std::memset(&m, 0, sizeof m);
    m.magic = machine_magic;
    m.size = sizeof(Machine);
    init_sync(m);
    pc_machine_pointer = &m;
    pc_reset();
    if (const char* keys = std::getenv("KRN_KEYS"); keys && *keys) pc_script_start(keys);
}

// Attaches to the machine that an earlier program of the chain left in KRN_MACHINE_FD, if any.
Machine* attach_inherited() {
    const char* text = std::getenv("KRN_MACHINE_FD");
    if (!text) return nullptr;
    int fd = std::atoi(text);
    if (fcntl(fd, F_GETFD) < 0) return nullptr;
    Machine* m = map_fd(fd);
    if (!m) return nullptr;
    if (m->magic != machine_magic || m->size != sizeof(Machine)) {
        munmap(m, sizeof(Machine));
        return nullptr;
    }
    return m;
}

Machine* create_shared() {
    int fd = memfd_create("krn-machine", 0);  // inherited by the programs that the chain starts
    if (fd < 0) return nullptr;
    if (ftruncate(fd, sizeof(Machine)) != 0) {
        close(fd);
        return nullptr;
    }
    Machine* m = map_fd(fd);
    if (!m) {
        close(fd);
        return nullptr;
    }
    setenv("KRN_MACHINE_FD", std::to_string(fd).c_str(), 1);
    return m;
}

}  // namespace

Machine& pc_machine_first_use() {
    if (Machine* m = attach_inherited()) {
        pc_machine_pointer = m;
        return *m;
    }
    Machine* m = create_shared();
    if (!m) {
        pc_report("krn: cannot create the machine's shared memory");
        std::exit(1);
    }
    fresh_machine(*m);
    return *m;
}

bool pc_machine_ready() {
    return pc_machine_pointer != nullptr;
}

void pc_use_private_machine() {
    static Machine* own = nullptr;
    if (!own) own = static_cast<Machine*>(std::aligned_alloc(64, (sizeof(Machine) + 63) / 64 * 64));
    unsetenv("KRN_MACHINE_FD");
    fresh_machine(*own);
}

void pc_lock() {
    pc_machine();
    if (pthread_mutex_lock(&sync_block().mutex) == EOWNERDEAD) pthread_mutex_consistent(&sync_block().mutex);
}

void pc_unlock() {
    pthread_mutex_unlock(&sync_block().mutex);
}

void pc_notify() {
    pthread_cond_broadcast(&sync_block().cond);
}

bool pc_wait_ms(int milliseconds) {
    timespec until{};
    clock_gettime(CLOCK_MONOTONIC, &until);
    until.tv_sec += milliseconds / 1000;
    until.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
    if (until.tv_nsec >= 1000000000L) until.tv_sec += 1, until.tv_nsec -= 1000000000L;
    int rc = pthread_cond_timedwait(&sync_block().cond, &sync_block().mutex, &until);
    if (rc == EOWNERDEAD) pthread_mutex_consistent(&sync_block().mutex);
    return rc != ETIMEDOUT;
}

void pc_touch_screen() {
    Machine& m = pc_machine();
    __atomic_add_fetch(&m.frame_serial, 1, __ATOMIC_RELEASE);
}
