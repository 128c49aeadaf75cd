from ribbon import ribbon

ribbon(460)
