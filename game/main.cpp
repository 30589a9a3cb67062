// Entry point: parses the command line and runs the game on the chosen backend.
int main() { return 0; }
