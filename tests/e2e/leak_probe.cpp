// SPDX-FileCopyrightText: 2026 Pasmik contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Deliberate leaks for tests/e2e/leak_filter_test.py, one per run: leak_probe CASE.
// Built like the random-input run's sanitizer build; libdbus stands for a listed library.
#include <cstdio>
#include <cstring>
#include <pthread.h>

// libdbus's own declarations, so the probe needs only the library that Qt already brings,
// not its development package. The types are those of dbus/dbus-message.h.
extern "C" {
struct DBusMessage;
DBusMessage *dbus_message_new(int message_type);
void dbus_message_unref(DBusMessage *message);
unsigned dbus_message_allocate_data_slot(int *slot);
unsigned dbus_message_set_data(DBusMessage *message, int slot, void *data, void (*free)(void *));
}

namespace {

constexpr int kMethodCall = 1; // DBUS_MESSAGE_TYPE_METHOD_CALL

// Keeps the compiler from dropping an allocation nobody reads.
void keep(void *pointer)
{
    asm volatile("" : : "r"(pointer) : "memory");
}

// Each leak is made on a thread of its own that has ended before the leak check, so no stale
// copy of the pointer on a stack or in a register keeps the block reachable.
void onThread(void *(*start)(void *), void *argument)
{
    pthread_t thread;
    if (pthread_create(&thread, nullptr, start, argument) != 0
        || pthread_join(thread, nullptr) != 0)
        std::perror("leak_probe: thread");
}

// Our code allocates and drops the block.
void *ownAllocation(void *)
{
    keep(new char[100]);
    return nullptr;
}

// libdbus allocates a message for our code, which drops it.
void *libraryAllocationForOwnCode(void *)
{
    keep(dbus_message_new(kMethodCall));
    return nullptr;
}

// Our free function, called back from inside libdbus, allocates and drops a block.
void freeMessageData(void *)
{
    keep(new char[200]);
}

void *ownAllocationUnderLibrary(void *)
{
    int slot = -1;
    DBusMessage *message = dbus_message_new(kMethodCall);
    if (!message || !dbus_message_allocate_data_slot(&slot)
        || !dbus_message_set_data(message, slot, message, freeMessageData))
        std::perror("leak_probe: message data");
    dbus_message_unref(message); // clears the data: libdbus calls freeMessageData
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    const char *name = argc == 2 ? argv[1] : "";
    if (std::strcmp(name, "own_allocation") == 0) {
        onThread(ownAllocation, nullptr);
    } else if (std::strcmp(name, "library_allocation_for_own_code") == 0) {
        onThread(libraryAllocationForOwnCode, nullptr);
    } else if (std::strcmp(name, "own_allocation_under_library") == 0) {
        onThread(ownAllocationUnderLibrary, nullptr);
    } else if (std::strcmp(name, "library_alone") == 0) {
        // The thread starts straight in libdbus: no frame of ours on the leak's stack, as
        // with the leak of libdbus on Qt's D-Bus thread.
        onThread(reinterpret_cast<void *(*)(void *)>(&dbus_message_new),
            reinterpret_cast<void *>(kMethodCall));
    } else if (std::strcmp(name, "none") != 0) {
        std::fprintf(stderr, "leak_probe: unknown case '%s'\n", name);
        return 2;
    }
    return 0;
}
