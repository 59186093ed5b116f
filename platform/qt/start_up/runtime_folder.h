// Qt's start looks for a Flatpak sandbox's marker file in the runtime folder
// (QGuiApplication's check for portal support). Without XDG_RUNTIME_DIR, as
// in a root shell or after su, asking for that folder warns on stderr and
// makes /tmp/runtime-<user> to look in; Quorlin promises to write nothing.
// No runtime folder means no sandbox, which is the lookup's whole answer, so
// this backend gives it itself in place of Qt's QStandardPaths::locate for the
// runtime folder, and lets every other lookup through.
#pragma once

// Read once, before the toolkit starts and before any of its threads could
// change the environment under the lookup.
void NoteWhetherThereIsARuntimeFolder();
