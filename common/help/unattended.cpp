// The unattended flag: set by a program that runs without anyone at the keyboard, so that help pages and file-error
// windows close by themselves after a minute.
int help_unattended = 0;
