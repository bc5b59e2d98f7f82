// A program that does nothing: the cost of starting one program, for the
// benchmark of the chain. It is linked as the compiler links a program by
// default, so that it measures the machine, whatever the chain's programs do
// to start quicker.
int main() { return 0; }
