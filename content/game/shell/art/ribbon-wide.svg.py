from ribbon import ribbon

ribbon(620)
