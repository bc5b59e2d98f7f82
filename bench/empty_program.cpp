// A program that does nothing: the cost of starting one program, for the
// benchmark of the chain.
int main() { return 0; }
