#pragma once

// Ctrl+C (SIGINT) and SIGTERM end the runner at once: the temporary files of
// the files being written are removed, standard error says the run was
// interrupted, and the exit code is 128 + the signal (130, 143). A signal the
// runner was started to ignore stays ignored.
void MegszakitasKezelese();
