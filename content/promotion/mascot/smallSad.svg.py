from frog import frog

frog(happy=False)
